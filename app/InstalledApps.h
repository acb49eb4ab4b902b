#pragma once
#include "engine/AppInfo.h"
#include "engine/Locations.h"

#include <QList>
#include <QString>

#include <vector>

namespace app {

// The bundles ending in ".app" at the top level of the application folders,
// sorted by name without regard to case (ties keep folder order); in the
// Linux layout the listed applications of the desktop's catalogue, sorted
// the same way. Reads the file system on the caller's thread. Without
// `withIcons` bundles have no icons (much quicker; a view reads them later
// with bundleIconImage); Linux applications always have theirs, since only
// the catalogue knows where the icon theme lies (300 icons take about as long
// as a few bundle icons).
std::vector<engine::AppInfo> loadInstalledApps(const engine::Locations &locations, bool withIcons = true);

// The applications whose name contains `query` without regard to case; all
// of them for an empty query.
std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query);

} // namespace app
