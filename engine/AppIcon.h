// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

namespace engine {

// The icon shown for an application without one of its own.
QImage genericApplicationIcon();

} // namespace engine
