#include "engine/Locations.h"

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

Locations Locations::fromEnvironment() {
    const QByteArray home = qgetenv("HOME");
    const std::filesystem::path homePath = home.isEmpty() ? QDir::homePath().toStdString() : home.toStdString();
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    std::filesystem::path trash;
    if (!dataHome.isEmpty() && dataHome.startsWith('/'))
        trash = std::filesystem::path(dataHome.toStdString()) / "Trash";
    auto locations = forHome(homePath, "/Applications", trash);
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    if (!stateHome.isEmpty() && stateHome.startsWith('/'))
        locations.stateFolder = std::filesystem::path(stateHome.toStdString()) / "brushwick";
    return locations;
}

int Locations::categoryFolderCount() const {
    int count = 0;
    for (const auto &entry : categoryPaths)
        count += int(entry.folders.size());
    return count;
}

} // namespace engine
