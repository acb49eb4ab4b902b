// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/LinuxRoots.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

// What this system still has installed: the one answer every leftover rule
// asks before it calls an app or a package gone. A name is still installed
// when it is an installed package (of the system's package manager), a program on the search path, a
// Flatpak app current in an installation or an installed snap.
class StillInstalled {
public:
    explicit StillInstalled(const LinuxRoots &roots);

    // A program as a launcher names it: a path that is still an executable
    // file, or a file name the search path still finds.
    bool program(const std::string &program) const;
    // A normalised key (IdentityKeys) that one of those names still answers to.
    bool key(std::string_view key) const;
    bool package(const std::string &name) const { return packages_.contains(name); }

private:
    std::set<std::string> packages_;
    std::unordered_set<std::string> programs_; // file names on the search path
    std::unordered_set<std::string> keys_;     // every name above, normalised
};

} // namespace engine
