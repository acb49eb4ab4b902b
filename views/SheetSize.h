// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace views {

// Fixes `sheet` at `width` and at the height its layout needs at that width
// (wrapped text included).
void fitToWidth(QWidget &sheet, int width);

} // namespace views
