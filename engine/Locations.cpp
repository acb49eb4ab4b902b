// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Locations.h"

#include "engine/LeftoverRulesSetting.h"
#include "engine/linux/LinuxRoots.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QtGlobal>

namespace engine {

namespace {
std::filesystem::path withoutTrailingSlash(const std::filesystem::path &path) {
    return platform::withoutTrailingSlashes(path.native());
}
} // namespace

Locations Locations::forHome(const std::filesystem::path &homeIn, const std::filesystem::path &systemApplications,
                             const std::filesystem::path &trashFolder) {
    const auto home = withoutTrailingSlash(homeIn);
    auto at = [&](const char *suffix) { return std::filesystem::path(home.native() + suffix); };

    Locations locations;
    locations.home = home;
    locations.applicationFolders = {systemApplications, at("/Applications")};
    locations.categoryPaths = {
        {FileCategory::preferences, {at("/Library/Preferences")}},
        {FileCategory::applicationSupport, {at("/Library/Application Support")}},
        {FileCategory::caches, {at("/Library/Caches")}},
        {FileCategory::logs, {at("/Library/Logs")}},
        {FileCategory::savedState, {at("/Library/Saved Application State")}},
        {FileCategory::containers, {at("/Library/Containers")}},
        {FileCategory::groupContainers, {at("/Library/Group Containers")}},
        {FileCategory::webKit, {at("/Library/WebKit/WebsiteData")}},
        {FileCategory::receipts, {at("/Library/Receipts")}},
        {FileCategory::httpStorages, {at("/Library/HTTPStorages")}},
        {FileCategory::other,
         {at("/Library/Preferences/ByHost"), at("/Library/LaunchAgents"), at("/Library/Services"),
          at("/Library/QuickLook"), at("/Library/Input Methods"), at("/Library/Internet Plug-Ins"),
          at("/Library/Spelling")}},
    };
    // Application Scripts sits beside each sandbox container; cookie jars are
    // what the HTTP storages hold too.
    locations.identifierKeyedFolders = {
        {FileCategory::containers, {at("/Library/Application Scripts")}},
        {FileCategory::webKit, {at("/Library/WebKit")}},
        {FileCategory::httpStorages, {at("/Library/Cookies")}},
    };
    locations.trashFolder = trashFolder.empty() ? at("/.local/share/Trash") : withoutTrailingSlash(trashFolder);
    locations.deepScanGroups = {
        {FileCategory::preferences, {at("/Library/Preferences"), at("/Library/Preferences/ByHost")}},
        {FileCategory::applicationSupport, {at("/Library/Application Support")}},
        {FileCategory::caches, {at("/Library/Caches")}},
        {FileCategory::logs, {at("/Library/Logs")}},
        {FileCategory::containers, {at("/Library/Containers")}},
        {FileCategory::groupContainers, {at("/Library/Group Containers")}},
        {FileCategory::other, {at("/Library"), locations.trashFolder / "files", at("/Documents")}},
    };
    locations.accessProbeFolder = at("/Library/Messages");
    locations.stateFolder = at("/.local/state/brushwick");
    return locations;
}

Locations Locations::forLinux(LinuxRoots roots) {
    const auto &xdg = roots.xdg;
    const auto &home = xdg.home;
    Locations locations;
    locations.home = home;
    for (const auto &dir : xdg.dataSearchOrder())
        locations.applicationFolders.push_back(dir / "applications");
    const std::vector<std::filesystem::path> containers = {home / ".var" / "app", home / "snap"};
    // Vendor folders hold one folder per product; only their children are
    // matched, and they count as the folder they lie in (~/.cache/mozilla
    // holds caches).
    locations.categoryPaths = {
        {FileCategory::preferences, {xdg.configHome, xdg.configHome / "mozilla", xdg.configHome / "JetBrains"}},
        {FileCategory::applicationSupport, {xdg.dataHome, xdg.dataHome / "JetBrains"}},
        {FileCategory::caches, {xdg.cacheHome, xdg.cacheHome / "mozilla", xdg.cacheHome / "JetBrains"}},
        {FileCategory::savedState, {xdg.stateHome}},
        {FileCategory::containers, containers},
        {FileCategory::other, {xdg.configHome / "autostart", home, home / ".mozilla"}},
    };
    locations.trashFolder = xdg.dataHome / "Trash";
    locations.deepScanGroups = {
        {FileCategory::preferences, {xdg.configHome}},
        {FileCategory::applicationSupport, {xdg.dataHome}},
        {FileCategory::caches, {xdg.cacheHome}},
        {FileCategory::savedState, {xdg.stateHome}},
        {FileCategory::containers, containers},
        {FileCategory::other, {home / ".mozilla", locations.trashFolder / "files"}},
    };
    locations.stateFolder = xdg.stateHome / "brushwick";
    locations.linuxRoots = std::make_shared<const LinuxRoots>(std::move(roots));
    return locations;
}

Locations Locations::linuxFromEnvironment(const std::filesystem::path &systemRoot) {
    auto roots = LinuxRoots::make(platform::XdgEnvironment::fromProcess(), platform::SystemRoots::under(systemRoot));
    roots.allLeftoverRules = storedLeftoverRulesChoice() == LeftoverRulesChoice::all;
    roots.knownLocationFolders.insert(roots.knownLocationFolders.end(),
                                      {BRUSHWICK_INSTALLED_LOCATIONS, BRUSHWICK_SOURCE_LOCATIONS});
    return forLinux(std::move(roots));
}

Locations Locations::fromEnvironment(LayoutChoice choice) {
    auto xdg = platform::XdgEnvironment::fromProcess();
    // The program's own table, installed or beside the sources of a build.
    const std::vector<std::filesystem::path> shipped = {BRUSHWICK_INSTALLED_LOCATIONS, BRUSHWICK_SOURCE_LOCATIONS};
    if (resolveLayout(choice, xdg.home) == Layout::linuxDesktop) {
        auto roots = LinuxRoots::make(std::move(xdg), platform::SystemRoots::ofThisMachine());
        roots.allLeftoverRules = storedLeftoverRulesChoice() == LeftoverRulesChoice::all;
        roots.knownLocationFolders.insert(roots.knownLocationFolders.end(), shipped.begin(), shipped.end());
        return forLinux(std::move(roots));
    }
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    std::filesystem::path trash;
    if (!dataHome.isEmpty() && dataHome.startsWith('/'))
        trash = std::filesystem::path(dataHome.toStdString()) / "Trash";
    auto locations = forHome(xdg.home, "/Applications", trash);
    // This machine's tables: the user's and the system's, then the program's.
    for (const auto &dir : xdg.dataSearchOrder())
        locations.knownLocationFolders.push_back(dir / "brushwick" / "locations");
    locations.knownLocationFolders.insert(locations.knownLocationFolders.end(), shipped.begin(), shipped.end());
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    if (!stateHome.isEmpty() && stateHome.startsWith('/'))
        locations.stateFolder = std::filesystem::path(stateHome.toStdString()) / "brushwick";
    return locations;
}

Locations Locations::fromEnvironment() {
    return fromEnvironment(storedLayoutChoice());
}

int Locations::categoryFolderCount() const {
    int count = 0;
    for (const auto &entry : categoryPaths)
        count += int(entry.folders.size());
    return count;
}

} // namespace engine
