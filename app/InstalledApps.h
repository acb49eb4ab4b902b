// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/Locations.h"

#include <QList>
#include <QString>

#include <vector>

namespace app {

// The installed applications of the home's layout (engine::installedApps).
std::vector<engine::AppInfo> loadInstalledApps(const engine::Locations &locations, bool withIcons = true);

// The applications whose name contains `query` without regard to case; all
// of them for an empty query.
std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query);

} // namespace app
