// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QString>

namespace shell {

// Brushwick's own icon, for its windows: the installed icon theme's (so a
// desktop's own rendition wins), else the scalable icon built into the
// program. Not an application's icon in a scan (engine/AppIcon).
QIcon brushwickIcon();

// Where the built-in icon lives among the program's resources.
QString builtInIconPath();

} // namespace shell
