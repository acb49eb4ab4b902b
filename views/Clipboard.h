// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace views {

// Puts `text` on the clipboard alone: what an earlier copy offered in other
// formats is cleared first.
void copyToClipboard(const QString &text);

} // namespace views
