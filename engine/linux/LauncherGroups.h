// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace engine {

// One desktop entry, as far as telling which application it opens goes.
struct Launcher {
    enum class Owner {
        sandbox, // a Flatpak app or a snap: `owner` is "flatpak:ID" or "snap:NAME"
        package, // a package of the system: `owner` is its name
        own,     // nobody's but the user's or the system's: grouped by program
        alone,   // an AppImage's entry: an application of its own
    };
    Owner kind = Owner::own;
    std::string owner;
    std::string desktopId; // without ".desktop"
    // The program it starts, resolved where the search path finds it (links
    // followed), so "vlc" and "/usr/bin/vlc" are one; empty for an
    // interpreter or a launcher of another kind ("sh -c ...", "env").
    std::string program;
    bool listed = true;          // shown in the menu on this desktop
    bool settings = false;       // opens a program's settings
    bool extraArguments = false; // its program with arguments of its own
};

// Which launchers make one application; each group's first launcher names it.
//
// A Flatpak app and a snap are one application each. Within a package, the
// shown launchers that are no settings launchers (all shown ones when there
// are only settings launchers) make one application per program, except
// that programs named after the package ("kdeconnect-sms" of kdeconnect)
// are one. The package's other launchers fold into its application of the
// same program; a hidden one that starts the program of exactly one shown
// application elsewhere folds into that; otherwise into the package's only
// application, or the one whose program its own program or id begins with.
// What is left stays apart: one application per package and program. The
// user's and unowned entries join the one package or sandbox application
// running their program, else make one application per program.
//
// The naming launcher is shown, no settings launcher, without arguments of
// its own, and named after its package, program or sandbox where there is a
// choice; then the smallest desktop id, so the folder's order never decides.
std::vector<std::vector<std::size_t>> groupLaunchers(const std::vector<Launcher> &launchers);

} // namespace engine
