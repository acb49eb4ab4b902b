// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstalledApps.h"

#include <algorithm>

namespace app {

std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query) {
    if (query.isEmpty())
        return apps;
    std::vector<engine::AppInfo> filtered;
    std::copy_if(apps.begin(), apps.end(), std::back_inserter(filtered),
                 [&](const engine::AppInfo &app) { return app.name.contains(query, Qt::CaseInsensitive); });
    return filtered;
}

} // namespace app
