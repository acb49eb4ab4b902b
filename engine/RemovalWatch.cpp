// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RemovalWatch.h"

#include "engine/linux/RemovalCheck.h"

namespace engine {

std::vector<WatchedFolder> removalWatchFolders(const Locations &locations) {
    return locations.linuxRoots ? linuxRemovalWatchFolders(*locations.linuxRoots) : std::vector<WatchedFolder>{};
}

RemovalCheck checkForRemovals(const ScanContext &context, const QDateTime &now) {
    return context.locations.linuxRoots ? checkForLinuxRemovals(context, now) : RemovalCheck{};
}

std::filesystem::path brushwickDataFolder(const Locations &locations) {
    return locations.linuxRoots ? locations.linuxRoots->brushwickData : std::filesystem::path();
}

} // namespace engine
