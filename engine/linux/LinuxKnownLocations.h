// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/FileItem.h"
#include "engine/KnownLocations.h"
#include "engine/linux/LinuxRoots.h"
#include "engine/linux/StillInstalled.h"

#include <filesystem>
#include <functional>
#include <unordered_set>
#include <vector>

namespace engine {

// Whether the table's entry is `app`: one of its keys is one of the app's.
bool isKnownApp(const KnownApp &known, const AppInfo &app);

// The files and folders a known path names on this system: its base folder
// joined with the rest, a "*" matched against what the parent folder holds.
std::vector<std::filesystem::path> expandKnownPath(const KnownPath &known, const LinuxRoots &roots);

// The known locations of one scan: the table read once and matched against
// the installed apps.
class LinuxKnownLocations {
public:
    LinuxKnownLocations(const LinuxRoots &roots, const std::vector<AppInfo> &installed);

    // What exists of `app`'s known paths, its file's shared ones when no
    // other installed app of that file remains; never a path another
    // installed app's entry names too.
    std::vector<FileItem> itemsOf(const AppInfo &app) const;
    // What exists of the known paths of apps that are gone (no installed app
    // answers to them and `still` has none of their programs or packages)
    // and that `wasInstalled` has evidence of, and of the shared paths of
    // files all of whose apps are gone, one of them with evidence.
    std::vector<FileItem> leftovers(const StillInstalled &still,
                                    const std::function<bool(const KnownApp &)> &wasInstalled) const;
    // Whether `path` is a known or shared path of an installed app.
    bool isInstalledAppsPath(const std::filesystem::path &path) const;

private:
    const LinuxRoots &roots_;
    const std::vector<AppInfo> &installed_;
    KnownLocations table_;
    std::vector<std::vector<std::size_t>> installedOf_; // table app -> installed apps it is
    std::unordered_set<std::string> installedPaths_;
};

} // namespace engine
