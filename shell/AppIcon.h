#pragma once
#include <QIcon>
#include <QString>

namespace shell {

// The application's icon: the installed icon theme's (so a desktop's own
// rendition wins), else the scalable icon built into the program.
QIcon applicationIcon();

// Where the built-in icon lives among the program's resources.
QString builtInIconPath();

} // namespace shell
