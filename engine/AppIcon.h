#pragma once
#include "engine/AppInfo.h"

#include <QImage>

namespace engine {

// The icon of an installed app, read from its bundle or from the icon files
// its listing found, scaled to `side` pixels square; the generic application
// icon when none can be read. Reads files: call it off the main thread.
QImage appIconImage(const AppInfo &app, int side);

// The icon shown for an application without one of its own.
QImage genericApplicationIcon();

} // namespace engine
