// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// What the Linux layout knows of one installed application, from its
// desktop entries and the package and sandbox databases. Identifier-like
// texts keep their case; the identity keys are made from them (IdentityKeys).
// Where the app came from is AppInfo::origin.
struct LinuxAppFacts {
    std::vector<std::string> desktopIds;               // "org.gnome.Nautilus", without ".desktop"
    std::vector<std::filesystem::path> entryFiles;     // the winning .desktop file of each id
    std::vector<std::filesystem::path> ownUserEntries; // entries in the user's folder with no system twin
    std::string flatpakId;
    std::vector<std::string> renamedFrom; // earlier Flatpak ids, without ".desktop"
    // The installation the Flatpak app is current in (the first, as flatpak
    // itself picks) and its kind: "user", "system", or empty for another.
    std::filesystem::path flatpakInstallationPath;
    std::string flatpakInstallation;
    std::string flatpakRef; // "app/ID/ARCH/BRANCH" of that deployment, when its link says
    std::string snapName;
    bool sandboxed = false;                 // a Flatpak or a strictly confined snap
    std::string packageName;                // the package (dpkg, rpm or pacman) owning the entry
    std::vector<std::string> programs;      // what the Exec lines run (path or name), the naming launcher's first
    std::vector<std::string> launcherNames; // the menu names of its shown launchers, as UTF-8
    // Exec-rank names: program names, TryExec's name, StartupWMClass and the
    // named Icon, as written.
    std::vector<std::string> execNames;
    std::string iconName;                                // the naming launcher's Icon, as written
    std::filesystem::path appImage;                      // the AppImage file of an AppImage app
    std::vector<std::filesystem::path> integrationIcons; // icons an AppImage integration put in the home
    std::vector<std::filesystem::path> iconFiles;        // the files of the listed app's icon, best first
    bool listed = true;                                  // shown in the list (not NoDisplay, shown on this desktop)

    bool operator==(const LinuxAppFacts &) const = default;
};

// The Linux facts of `app`; null for an app of the macOS layout.
const LinuxAppFacts *linuxFacts(const AppInfo &app);

// Gives `app` these facts.
void setLinuxFacts(AppInfo &app, LinuxAppFacts facts);

// The facts of `app` to change while it is being built: copied first when
// another AppInfo shares them, so no copy ever sees the change. `app` must
// have Linux facts.
LinuxAppFacts &editLinuxFacts(AppInfo &app);

} // namespace engine
