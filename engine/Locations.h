#pragma once
#include "engine/FileCategory.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace engine {

// One category and the library folders where it lives.
struct CategoryFolders {
    FileCategory category;
    std::vector<std::filesystem::path> folders;
};

// Every folder a scan or service uses, built once from one home directory.
// The application builds it from the real home; tests from a temporary one.
struct Locations {
    std::filesystem::path home;
    // "/Applications" first, then the home's Applications folder.
    std::vector<std::filesystem::path> applicationFolders;
    // The seventeen per-user library folders in eleven categories.
    std::vector<CategoryFolders> categoryPaths;
    // The deep scan's ten folders in seven groups (the group is the result key).
    std::vector<CategoryFolders> deepScanGroups;
    // The user's Trash (the freedesktop home trash: files/ and info/ below it).
    std::filesystem::path trashFolder;
    // A folder only readable with Full Disk Access.
    std::filesystem::path accessProbeFolder;
    // Brushwick's own state (the journal of trash batches).
    std::filesystem::path stateFolder;

    static Locations forHome(const std::filesystem::path &home,
                             const std::filesystem::path &systemApplications = "/Applications",
                             const std::filesystem::path &trashFolder = {});
    // From the environment: HOME, XDG_DATA_HOME for the Trash and
    // XDG_STATE_HOME for the state folder.
    static Locations fromEnvironment();

    // Total count of the folders in `categoryPaths`.
    int categoryFolderCount() const;
};

} // namespace engine
