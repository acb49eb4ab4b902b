// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SystemRoots.h"

#include <filesystem>
#include <string>

namespace engine {

// Whether Brushwick runs in a container, and whether the home it sees is the
// host's. A home shared with a host (toolbox, distrobox, a Flatpak sandbox, a
// home bind-mounted from outside) holds the files of apps installed on the
// host, which the container cannot see; a container with a home of its own is
// a whole system.
struct ContainerHome {
    enum class Kind { none, ownHome, sharedHome };
    Kind kind = Kind::none;
    std::string evidence; // the marker, or the mount the home lies on

    bool sharesHome() const { return kind == Kind::sharedHome; }

    // Reads `system`'s marker and mount table. A mount table that cannot be
    // read in a container counts as a shared home: nothing is known.
    static ContainerHome check(const platform::SystemRoots &system, const std::filesystem::path &home);
};

} // namespace engine
