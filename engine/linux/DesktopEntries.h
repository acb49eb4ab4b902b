// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/KeyFile.h"
#include "platform/XdgEnvironment.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {

// One desktop entry that won its id.
struct DesktopEntryRecord {
    std::string id;             // the desktop-file id, "kde-okular.desktop"
    std::filesystem::path path; // the file that won it
    bool inUserFolder = false;  // below $XDG_DATA_HOME/applications
    // Of a user entry: the file with the same id in a system data folder,
    // which the user's entry overrides.
    std::filesystem::path systemTwin;
    platform::KeyFile file;
};

// Every desktop entry of the applications/ folders, in the order of the data
// folders (the user's first), subfolders included. The id is the path below
// applications/ with "/" turned into "-"; the first readable file with an id
// wins it, and a winner saying Hidden=true removes the id. Files that are not
// valid key files with a first group "Desktop Entry" take part in nothing.
struct DesktopEntrySet {
    std::vector<DesktopEntryRecord> entries; // the winners, in discovery order
    std::set<std::string> hiddenIds;         // ids removed by Hidden=true (without ".desktop")
    std::set<std::string> allIds;            // every id met, readable or not (without ".desktop")
};

DesktopEntrySet readDesktopEntries(const platform::XdgEnvironment &xdg);

// The group every desktop entry's keys live in.
inline const std::string kDesktopEntryGroup = "Desktop Entry";

// The id without its ".desktop".
std::string desktopIdStem(const std::string &id);

} // namespace engine
