// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/RemovalWatch.h"
#include "engine/linux/LinuxRoots.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where removals show: dpkg's status, apt's history, the Flatpak
// installations' app folders, the snap folder, every applications folder of
// the data folders and the AppImage folders. A folder that is missing (or a
// link, which is not followed) is stood in for by its nearest real ancestor,
// watched for the next name on the way down, so that its creation is seen.
std::vector<WatchedFolder> linuxRemovalWatchFolders(const LinuxRoots &roots);

// The apps the removal watcher saw last, in Brushwick's data folder.
std::filesystem::path watchedAppsFile(const std::filesystem::path &brushwickData);

// Reads the catalogue, compares its listed apps with those seen last and
// records them; for each app that is gone, a leftover scan limited to it
// (the same rules and evidence as the full one; the exclusion patterns
// apply). Each app that left anything becomes a stored finding. While an
// installation cannot be read, its apps are not called gone.
RemovalCheck checkForLinuxRemovals(const ScanContext &context, const QDateTime &now);

} // namespace engine
