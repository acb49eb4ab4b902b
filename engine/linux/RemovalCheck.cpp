// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/RemovalCheck.h"

#include "engine/HomeLayout.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxLeftoverScan.h"
#include "platform/FileSystem.h"
#include "platform/Logging.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {
namespace fs = std::filesystem;

// `folder` itself when it is a real folder, else its nearest real ancestor
// watched for the first name below it.
WatchedFolder standIn(const fs::path &folder, std::vector<std::string> names) {
    fs::path wanted = folder;
    while (wanted.has_relative_path()) {
        // The link's own entry, never what it points at.
        const auto attributes = platform::readAttributes(wanted);
        if (attributes && attributes->type == platform::FileType::directory)
            return {wanted, std::move(names)};
        names = {wanted.filename().native()};
        wanted = wanted.parent_path();
    }
    return {wanted, std::move(names)};
}
} // namespace

std::vector<WatchedFolder> linuxRemovalWatchFolders(const LinuxRoots &roots) {
    std::vector<WatchedFolder> folders;
    const auto add = [&](const fs::path &folder, std::vector<std::string> names) {
        if (folder.empty() || !folder.is_absolute())
            return;
        auto watched = standIn(folder, std::move(names));
        const auto same = std::find_if(folders.begin(), folders.end(),
                                       [&](const WatchedFolder &other) { return other.folder == watched.folder; });
        if (same == folders.end()) {
            folders.push_back(std::move(watched));
        } else if (!same->names.empty()) {
            // Two wishes on one folder: any name of either counts, or all when one wants all.
            if (watched.names.empty())
                same->names.clear();
            else
                for (auto &name : watched.names)
                    if (std::find(same->names.begin(), same->names.end(), name) == same->names.end())
                        same->names.push_back(std::move(name));
        }
    };
    add(roots.system.dpkgAdmin, {"status"});
    add(roots.system.aptLogs, {"history.log"});
    // rpm's last close folds SQLite's journal into the database itself; the
    // journal is not watched, since reading the database opens it for writing
    // and would wake the watcher on its own look. pacman keeps a folder a package.
    for (const auto &rpm : roots.system.rpmDatabases) {
        std::error_code error;
        if (fs::exists(rpm / "rpmdb.sqlite", error))
            add(rpm, {"rpmdb.sqlite"});
    }
    if (std::error_code error;
        !roots.system.pacmanDatabase.empty() && fs::is_directory(roots.system.pacmanDatabase / "local", error))
        add(roots.system.pacmanDatabase / "local", {});
    add(roots.flatpakUser() / "app", {});
    add(roots.system.flatpakSystem / "app", {});
    for (const auto &installation : readFlatpakState(roots).installations)
        add(installation / "app", {});
    add(roots.system.snapRoot, {});
    for (const auto &data : roots.xdg.dataSearchOrder())
        add(data / "applications", {});
    for (const auto &folder : appImageFolders(roots.xdg.home))
        add(folder, {});
    return folders;
}

fs::path watchedAppsFile(const fs::path &brushwickData) {
    return brushwickData / "watched-apps.json";
}

RemovalCheck checkForLinuxRemovals(const ScanContext &context, const QDateTime &now) {
    RemovalCheck check;
    const auto &locations = context.locations;
    if (!locations.linuxRoots)
        return check;
    const auto &roots = *locations.linuxRoots;
    auto catalogue = loadLinuxCatalogue(roots, {.icons = false});
    const bool installationsKnown = catalogue.flatpak.known && catalogue.snap.known;
    const auto listed = listedApps(std::move(catalogue));

    std::vector<RememberedApp> seen;
    std::unordered_set<QString> seenIds;
    for (const auto &app : listed) {
        auto record = rememberedAppOf(app);
        if (record && seenIds.insert(record->identifier).second)
            seen.push_back(std::move(*record));
    }
    const fs::path file = watchedAppsFile(roots.brushwickData);
    check.firstLook = !platform::entryExists(file);
    const auto before = readAppRecords(file);
    for (const auto &app : before) {
        if (seenIds.contains(app.identifier))
            continue;
        if (installationsKnown) {
            check.gone.push_back(app);
        } else {
            // Nobody can say whether it is gone: it stays on record for the next look.
            seenIds.insert(app.identifier);
            seen.push_back(app);
        }
    }
    if (seen != before || check.firstLook)
        writeAppRecords(file, seen);
    // The leftover scan's own record, so that the full scan knows these apps as well.
    rememberListedApps(locations, listed);

    for (const auto &app : check.gone) {
        if (context.cancelled())
            break;
        const auto results = runLinuxLeftoverScanFor(context, {app});
        int items = 0;
        for (const auto &[category, list] : results)
            items += int(list.size());
        if (items == 0) {
            qCInfo(logging::lcLinux) << "removal watch:" << app.identifier << "left nothing behind";
            continue;
        }
        RemovalFinding finding{QUuid::createUuid(), app, now, totalSize(results), items, false};
        if (!addRemovalFinding(roots.brushwickData, finding))
            qCWarning(logging::lcLinux) << "removal watch: the finding for" << app.identifier << "was not stored";
        check.findings.push_back(std::move(finding));
    }
    return check;
}

} // namespace engine
