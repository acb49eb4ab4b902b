// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/linux/DesktopEntries.h"
#include "engine/linux/FlatpakInstallations.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/LinuxRoots.h"
#include "engine/linux/SnapInstallations.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Every application installed on the Linux desktop, read from files only:
// desktop entries, Flatpak installations, snaps, the package database and
// AppImages. Entries of one Flatpak app, of one snap, or of one package
// running one program make one application (named by the entry without
// extra arguments that is no settings launcher); every other entry is one. Apps that own names but are not
// shown (NoDisplay, hidden on this desktop) are included with `listed` false.
struct LinuxCatalogue {
    std::vector<AppInfo> apps;
    std::set<std::string> hiddenDesktopIds; // removed by Hidden=true; they still own their names
    std::set<std::string> allDesktopIds;    // every desktop id met, installed or not
    FlatpakState flatpak;
    SnapState snap;
};

struct CatalogueOptions {
    // Decode the listed apps' icons now. Without it they keep only their
    // icon files, for a view to read when a row is shown; the scans need none.
    bool icons = true;
};

LinuxCatalogue loadLinuxCatalogue(const LinuxRoots &roots, CatalogueOptions options = {});

// The name an AppImage file shows: "Obsidian-1.4.16-x86_64.AppImage" is "Obsidian".
QString appImageDisplayName(const std::string &fileName);

// The folders of the home where AppImages without an integration entry are found.
std::vector<std::filesystem::path> appImageFolders(const std::filesystem::path &home);

// The listed applications, as the window's list and `brushwick-cli apps` show them.
std::vector<AppInfo> listedApps(LinuxCatalogue catalogue);

} // namespace engine
