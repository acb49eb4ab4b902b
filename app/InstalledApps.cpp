#include "app/InstalledApps.h"

#include "engine/linux/LinuxCatalogue.h"
#include "engine/macos/BundleReader.h"
#include "platform/FileSystem.h"

#include <QCollator>

#include <algorithm>

namespace app {

std::vector<engine::AppInfo> loadInstalledApps(const engine::Locations &locations, bool withIcons) {
    if (locations.linuxRoots)
        return engine::listedApps(engine::loadLinuxCatalogue(*locations.linuxRoots, {.icons = withIcons}));
    std::vector<engine::AppInfo> apps;
    for (const auto &folder : locations.applicationFolders) {
        const auto names = platform::listDirectory(folder);
        if (!names)
            continue;
        for (const std::string &name : *names) {
            if (!name.ends_with(".app"))
                continue;
            if (auto app = engine::appInfoFromBundle(folder / name, withIcons))
                apps.push_back(std::move(*app));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&](const engine::AppInfo &a, const engine::AppInfo &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return apps;
}

std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query) {
    if (query.isEmpty())
        return apps;
    std::vector<engine::AppInfo> filtered;
    std::copy_if(apps.begin(), apps.end(), std::back_inserter(filtered),
                 [&](const engine::AppInfo &app) { return app.name.contains(query, Qt::CaseInsensitive); });
    return filtered;
}

} // namespace app
