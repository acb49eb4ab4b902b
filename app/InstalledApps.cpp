// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstalledApps.h"

#include "engine/HomeLayout.h"

#include <algorithm>

namespace app {

AppLookupIndex::AppLookupIndex(const std::vector<engine::AppInfo> &apps) {
    for (qsizetype position = 0; position < qsizetype(apps.size()); ++position) {
        for (const QString &name : engine::appLookupNames(apps[size_t(position)])) {
            auto &list = positions_[name.toCaseFolded()];
            // "Foo" and "foo" fold to one key: the app is there once.
            if (list.isEmpty() || list.back() != position)
                list.append(position);
        }
    }
}

QList<qsizetype> AppLookupIndex::positionsOf(const QString &query) const {
    return positions_.value(query.toCaseFolded());
}

std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query,
                                        const AppLookupIndex &index) {
    if (query.isEmpty())
        return apps;
    const QList<qsizetype> named = index.positionsOf(query);
    auto nextNamed = named.begin();
    std::vector<engine::AppInfo> filtered;
    for (qsizetype position = 0; position < qsizetype(apps.size()); ++position) {
        const auto &app = apps[size_t(position)];
        const bool byLookupName = nextNamed != named.end() && *nextNamed == position;
        if (byLookupName)
            ++nextNamed;
        if (byLookupName || app.name.contains(query, Qt::CaseInsensitive))
            filtered.push_back(app);
    }
    return filtered;
}

} // namespace app
