// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LinuxKnownLocations.h"

#include "engine/ScanContext.h"
#include "engine/linux/LinuxAppFacts.h"
#include "platform/FileSystem.h"

#include <fnmatch.h>

#include <algorithm>

namespace engine {

namespace {
namespace fs = std::filesystem;

bool shares(const std::vector<std::string> &keys, const std::string &value) {
    return !value.empty() && std::find(keys.begin(), keys.end(), value) != keys.end();
}

} // namespace

bool isKnownApp(const KnownApp &known, const AppInfo &app) {
    const auto *facts = linuxFacts(app);
    if (!facts)
        return false;
    if (std::any_of(facts->desktopIds.begin(), facts->desktopIds.end(),
                    [&](const std::string &id) { return shares(known.desktopIds, id); }))
        return true;
    if (std::any_of(facts->programs.begin(), facts->programs.end(), [&](const std::string &program) {
            return shares(known.programs, fs::path(program).filename().native());
        }))
        return true;
    return shares(known.packages, facts->packageName) || shares(known.flatpakIds, facts->flatpakId) ||
           shares(known.snaps, facts->snapName);
}

std::vector<fs::path> expandKnownPath(const KnownPath &known, const LinuxRoots &roots) {
    const auto &xdg = roots.xdg;
    fs::path base;
    switch (known.base) {
    case KnownPath::Base::home:
        base = xdg.home;
        break;
    case KnownPath::Base::configHome:
        base = xdg.configHome;
        break;
    case KnownPath::Base::dataHome:
        base = xdg.dataHome;
        break;
    case KnownPath::Base::cacheHome:
        base = xdg.cacheHome;
        break;
    case KnownPath::Base::stateHome:
        base = xdg.stateHome;
        break;
    case KnownPath::Base::library:
        return {}; // the macOS layout's
    }
    const fs::path full = base / known.relative;
    if (known.relative.find('*') == std::string::npos)
        return platform::entryExists(full) ? std::vector<fs::path>{full} : std::vector<fs::path>{};
    std::vector<fs::path> found;
    const auto names = platform::listDirectory(full.parent_path());
    if (!names)
        return found;
    const std::string pattern = full.filename().native();
    for (const auto &name : *names) {
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0)
            found.push_back(full.parent_path() / name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

LinuxKnownLocations::LinuxKnownLocations(const LinuxRoots &roots, const std::vector<AppInfo> &installed)
    : roots_(roots), installed_(installed), table_(readKnownLocations(roots.knownLocationFolders)) {
    installedOf_.resize(table_.apps.size());
    std::vector<bool> fileInstalled(table_.files.size());
    for (std::size_t k = 0; k < table_.apps.size(); ++k) {
        for (std::size_t i = 0; i < installed_.size(); ++i) {
            if (isKnownApp(table_.apps[k], installed_[i]))
                installedOf_[k].push_back(i);
        }
        if (installedOf_[k].empty())
            continue;
        fileInstalled[table_.apps[k].file] = true;
        for (const auto &path : table_.apps[k].paths) {
            for (const auto &found : expandKnownPath(path, roots_))
                installedPaths_.insert(found.native());
        }
    }
    for (std::size_t f = 0; f < table_.files.size(); ++f) {
        if (!fileInstalled[f])
            continue;
        for (const auto &path : table_.files[f].shared) {
            for (const auto &found : expandKnownPath(path, roots_))
                installedPaths_.insert(found.native());
        }
    }
}

std::vector<FileItem> LinuxKnownLocations::itemsOf(const AppInfo &app) const {
    const auto self =
        std::find_if(installed_.begin(), installed_.end(), [&](const AppInfo &other) { return other.id == app.id; });
    const std::size_t me = std::size_t(self - installed_.begin());
    // Which installed apps each path belongs to, by the table.
    std::vector<std::pair<fs::path, FileCategory>> mine;
    std::unordered_set<std::string> others;
    std::vector<std::size_t> myFiles;
    for (std::size_t k = 0; k < table_.apps.size(); ++k) {
        const auto &owners = installedOf_[k];
        const bool isMe = self != installed_.end() ? std::find(owners.begin(), owners.end(), me) != owners.end()
                                                   : isKnownApp(table_.apps[k], app);
        const bool isOther = std::any_of(owners.begin(), owners.end(), [&](std::size_t i) { return i != me; });
        for (const auto &path : table_.apps[k].paths) {
            for (const auto &found : expandKnownPath(path, roots_)) {
                if (isOther)
                    others.insert(found.native());
                if (isMe)
                    mine.emplace_back(found, path.category);
            }
        }
        if (isMe)
            myFiles.push_back(table_.apps[k].file);
    }
    // A vendor's shared paths go with its last installed app.
    for (const std::size_t file : myFiles) {
        const bool another = std::any_of(table_.apps.begin(), table_.apps.end(), [&](const KnownApp &known) {
            const auto k = std::size_t(&known - table_.apps.data());
            return known.file == file &&
                   std::any_of(installedOf_[k].begin(), installedOf_[k].end(), [&](std::size_t i) { return i != me; });
        });
        for (const auto &path : table_.files[file].shared) {
            for (const auto &found : expandKnownPath(path, roots_)) {
                if (another)
                    others.insert(found.native());
                else
                    mine.emplace_back(found, path.category);
            }
        }
    }
    std::vector<FileItem> items;
    std::unordered_set<std::string> seen;
    for (const auto &[path, category] : mine) {
        if (others.contains(path.native()) || !seen.insert(path.native()).second)
            continue;
        items.push_back(FileItem::make(path, pathText(path.filename().native()), category));
        items.back().match = MatchReason::knownLocation;
    }
    return items;
}

std::vector<FileItem> LinuxKnownLocations::leftovers(const StillInstalled &still,
                                                     const std::function<bool(const KnownApp &)> &wasInstalled) const {
    std::vector<std::pair<fs::path, FileCategory>> gone;
    std::vector<bool> fileInstalled(table_.files.size()), fileEvidence(table_.files.size());
    for (std::size_t k = 0; k < table_.apps.size(); ++k) {
        const auto &known = table_.apps[k];
        const bool present = !installedOf_[k].empty() ||
                             std::any_of(known.programs.begin(), known.programs.end(),
                                         [&](const std::string &program) { return still.program(program); }) ||
                             std::any_of(known.packages.begin(), known.packages.end(),
                                         [&](const std::string &package) { return still.package(package); });
        if (present) {
            fileInstalled[known.file] = true;
            continue;
        }
        if (!wasInstalled(known))
            continue;
        fileEvidence[known.file] = true;
        for (const auto &path : known.paths) {
            for (const auto &found : expandKnownPath(path, roots_))
                gone.emplace_back(found, path.category);
        }
    }
    for (std::size_t f = 0; f < table_.files.size(); ++f) {
        if (fileInstalled[f] || !fileEvidence[f])
            continue;
        for (const auto &path : table_.files[f].shared) {
            for (const auto &found : expandKnownPath(path, roots_))
                gone.emplace_back(found, path.category);
        }
    }
    std::vector<FileItem> items;
    std::unordered_set<std::string> seen;
    for (const auto &[path, category] : gone) {
        if (installedPaths_.contains(path.native()) || !seen.insert(path.native()).second)
            continue;
        items.push_back(FileItem::make(path, pathText(path.filename().native()), category));
        items.back().match = MatchReason::knownLocation;
    }
    return items;
}

bool LinuxKnownLocations::isInstalledAppsPath(const fs::path &path) const {
    return installedPaths_.contains(path.native());
}

} // namespace engine
