#pragma once
#include "engine/AppInfo.h"
#include "engine/Locations.h"

#include <QList>
#include <QString>

#include <vector>

namespace app {

// The bundles ending in ".app" at the top level of the application folders,
// sorted by name without regard to case (ties keep folder order). Reads the
// file system on the caller's thread. Without `withIcons` the applications
// have no icons (much quicker; a view reads them later).
std::vector<engine::AppInfo> loadInstalledApps(const engine::Locations &locations, bool withIcons = true);

// The applications whose name contains `query` without regard to case; all
// of them for an empty query.
std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query);

} // namespace app
