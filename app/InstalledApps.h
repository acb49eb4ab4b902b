// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QList>
#include <QString>

#include <vector>

namespace app {

// The applications whose name contains `query` without regard to case; all
// of them for an empty query.
std::vector<engine::AppInfo> filterApps(const std::vector<engine::AppInfo> &apps, const QString &query);

} // namespace app
