#pragma once
#include "engine/AppInfo.h"
#include "engine/linux/DesktopEntries.h"
#include "engine/linux/FlatpakInstallations.h"
#include "engine/linux/LinuxRoots.h"
#include "engine/linux/SnapInstallations.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// Every application installed on the Linux desktop, read from files only:
// desktop entries, Flatpak installations, snaps, the dpkg database and
// AppImages. Entries of one Flatpak app or one snap make one application;
// every other entry is one application. Apps that own names but are not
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

// The listed applications, as the window's list and `brushwick-cli apps` show them.
std::vector<AppInfo> listedApps(LinuxCatalogue catalogue);

} // namespace engine
