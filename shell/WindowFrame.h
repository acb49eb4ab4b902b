// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace shell {

// The window frame as stored under "windowFrame": "{{x, y}, {width, height}}",
// origin then size, in logical pixels with the screen's top-left origin (the
// window's client geometry, so restoring it does not creep by the title bar).
QString frameText(const QRect &frame);

// Reads the numbers of a frame text in order; text that holds none gives the
// empty rectangle (all zeros), missing trailing numbers are zero.
QRect frameFromText(const QString &text);

// A restored frame is kept only when it is at least `minimum` in size and more
// than half of it lies on the available area of the screens.
bool isUsableFrame(const QRect &frame, const QSize &minimum, const QList<QRect> &availableScreens);

} // namespace shell
