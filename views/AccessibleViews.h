// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace views {

// Tells screen readers what our painted widgets are: the segmented progress
// bar (a progress bar with a value and its percentage text), a one-line
// elided text (static text with its full wording) and the drop zone (a button
// that opens the chooser). Installed once; every such widget installs it.
void installAccessibleViews();

} // namespace views
