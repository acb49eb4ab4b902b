// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/ContainerHome.h"
#include "platform/SystemRoots.h"
#include "platform/XdgEnvironment.h"

#include <filesystem>

namespace engine {

// What the Linux layout's catalogue and scans read: the user's environment,
// the machine's package and sandbox roots, and Brushwick's own data folder
// (where the remembered applications are kept).
struct LinuxRoots {
    platform::XdgEnvironment xdg;
    platform::SystemRoots system;
    std::filesystem::path brushwickData; // $XDG_DATA_HOME/Brushwick
    ContainerHome container;             // whether the home is a host's, seen from a container
    // Every leftover rule on even where the container check turns some off:
    // the user's stored choice or --leftover-rules all.
    bool allLeftoverRules = false;
    // The folders of the table of known locations, searched first to last:
    // the user's ($XDG_DATA_HOME/brushwick/locations), each data folder's,
    // then the program's own.
    std::vector<std::filesystem::path> knownLocationFolders;

    // `xdg` with Flatpak's exports (user, then system) and the snap desktop
    // folder added to its data folders where missing.
    static LinuxRoots make(platform::XdgEnvironment xdg, platform::SystemRoots system);

    // The user's own Flatpak installation.
    std::filesystem::path flatpakUser() const { return xdg.dataHome / "flatpak"; }
};

} // namespace engine
