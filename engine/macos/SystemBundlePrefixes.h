// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSet>
#include <QString>

namespace engine {

// Identifier prefixes that belong to the operating system, as written.
QSet<QString> makeSystemBundlePrefixes();

} // namespace engine
