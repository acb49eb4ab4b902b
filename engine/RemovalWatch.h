// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/RemovalFindings.h"
#include "engine/ScanContext.h"

#include <QDateTime>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A folder whose changes may mean that an app was removed. `names`, when not
// empty, are the only entries in it whose changes count (dpkg's folder
// changes all the time; only its status file says what is installed).
struct WatchedFolder {
    std::filesystem::path folder;
    std::vector<std::string> names;
    bool operator==(const WatchedFolder &) const = default;
};

// Where removals of apps show on this layout (none for the macOS one).
std::vector<WatchedFolder> removalWatchFolders(const Locations &locations);

struct RemovalCheck {
    bool firstLook = false;               // nothing was recorded before: nothing can be gone
    std::vector<RememberedApp> gone;      // listed last time, not now
    std::vector<RemovalFinding> findings; // the gone apps that left something, stored
};

// One look after a change: which listed apps are gone since the last look,
// and what each left behind (see engine/linux/RemovalCheck.h).
RemovalCheck checkForRemovals(const ScanContext &context, const QDateTime &now = QDateTime::currentDateTimeUtc());

// Brushwick's own data folder, where findings are kept; empty for the macOS layout.
std::filesystem::path brushwickDataFolder(const Locations &locations);

} // namespace engine
