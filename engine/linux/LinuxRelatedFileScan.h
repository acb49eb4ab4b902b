// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/ScanContext.h"

#include <filesystem>
#include <vector>

namespace engine {

// The related-file scan of the Linux layout: the top level of each library
// folder (the home itself only for its dot-entries, vendor folders for their
// children), keeping the entries whose names the application owns among all
// installed applications (KeyOwnership), then what can be trashed as the
// application itself. Runs on the caller's thread; reads the catalogue
// afresh, without icons.
GroupedResults runLinuxRelatedFileScan(const AppInfo &app, const ScanContext &context);

// What may be moved to the Trash as the application itself, all inside the
// home: an AppImage file with its integration entry and icons; the user's own
// entries that no system entry shares an id with; the user install folder
// (the child of ~/Applications, ~/AppImages, ~/opt or ~/.local/opt that holds
// what the entry runs). Never a package's, Flatpak's or snap's files, nothing
// outside the home, and no user entry that overrides or hides a system one.
std::vector<std::filesystem::path> applicationItems(const AppInfo &app, const std::filesystem::path &home);

} // namespace engine
