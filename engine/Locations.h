// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"
#include "engine/Layout.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

struct LinuxRoots;

// One category and the library folders where it lives.
struct CategoryFolders {
    FileCategory category;
    std::vector<std::filesystem::path> folders;
};

// Every folder a scan or service uses, built once from one home directory.
// The application builds it from the real home; tests from a temporary one.
// Two layouts fill it: the macOS one (forHome) and the Linux one (forLinux).
struct Locations {
    std::filesystem::path home;
    // macOS: "/Applications" first, then the home's Applications folder.
    // Linux: the applications/ folder of each data folder, the user's first
    // (watched for changes; the catalogue itself reads the Linux roots).
    std::vector<std::filesystem::path> applicationFolders;
    // macOS: the seventeen per-user library folders in eleven categories.
    // Linux: the XDG folders, the sandboxes' data folders and the home's
    // dot-entries and vendor folders (the "other" list); no other category.
    std::vector<CategoryFolders> categoryPaths;
    // macOS: folders the system keeps one entry per app in, named by the
    // app's identifier (Application Scripts, Cookies, WebKit); the
    // related-file scan tests them by identifier only. None on Linux.
    std::vector<CategoryFolders> identifierKeyedFolders;
    // The deep scan's folders in groups (the group is the result key).
    std::vector<CategoryFolders> deepScanGroups;
    // The user's Trash (the freedesktop home trash: files/ and info/ below it).
    std::filesystem::path trashFolder;
    // A folder only readable with Full Disk Access (none on Linux).
    std::filesystem::path accessProbeFolder;
    // Brushwick's own state (the journal of trash batches).
    std::filesystem::path stateFolder;
    // The macOS layout's folders of known-location tables, earlier first (the
    // Linux layout keeps its own in its roots).
    std::vector<std::filesystem::path> knownLocationFolders;
    // Where the running processes are listed (their executables: <pid>/exe).
    std::filesystem::path processFolder = "/proc";
    // The Linux layout's environment and system roots, read only by the
    // engine (engine/HomeLayout.h answers for the layers above); nothing for
    // macOS. Shared by copies, never changed through them.
    std::shared_ptr<const LinuxRoots> linuxRoots;

    Layout layout() const { return linuxRoots ? Layout::linuxDesktop : Layout::macos; }
    bool isLinuxLayout() const { return layout() == Layout::linuxDesktop; }

    static Locations forHome(const std::filesystem::path &home,
                             const std::filesystem::path &systemApplications = "/Applications",
                             const std::filesystem::path &trashFolder = {});
    // The Linux layout over `roots` (see LinuxRoots::make).
    static Locations forLinux(LinuxRoots roots);
    // From the environment: HOME, XDG_DATA_HOME for the Trash, XDG_STATE_HOME
    // for the state folder; the layout as chosen (automatic looks at the
    // home), the Linux one over this machine.
    static Locations fromEnvironment(LayoutChoice choice);
    // The Linux layout from the environment over the system below
    // `systemRoot` rather than this machine's (benchmarks, tests).
    static Locations linuxFromEnvironment(const std::filesystem::path &systemRoot);
    // The same with the stored layout setting.
    static Locations fromEnvironment();

    // Total count of the folders in `categoryPaths`.
    int categoryFolderCount() const;
};

} // namespace engine
