// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace app {

// The lookup names (engine::appLookupNames) of a list of apps, case-folded
// once when the list is set, so that a search typed a key at a time asks the
// engine nothing.
class AppLookupIndex {
public:
    AppLookupIndex() = default;
    explicit AppLookupIndex(const std::vector<engine::AppInfo> &apps);

    // The positions in the list of the apps with a lookup name equal to
    // `query` without regard to case, ascending.
    QList<qsizetype> positionsOf(const QString &query) const;

private:
    QHash<QString, QList<qsizetype>> positions_;
};

// The applications whose name contains `query` without regard to case, or
// (by `index`, made from the same list) with a lookup name equal to it; all
// of them for an empty query. The list's order is kept.
std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query,
                                        const AppLookupIndex &index = {});

} // namespace app
