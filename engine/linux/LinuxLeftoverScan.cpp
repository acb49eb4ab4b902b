// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LinuxLeftoverScan.h"

#include "engine/TopLevelScan.h"
#include "engine/linux/ExecLine.h"
#include "engine/linux/FamilyFolders.h"
#include "engine/linux/IdentityKeys.h"
#include "engine/linux/KeyOwnership.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxKnownLocations.h"
#include "engine/linux/OwnedNames.h"
#include "engine/linux/RememberedApps.h"
#include "engine/linux/RemovedPackages.h"
#include "engine/linux/StillInstalled.h"
#include "platform/FileSystem.h"
#include "platform/KeyFile.h"
#include "platform/TextCase.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

constexpr auto kUntouchedFor = std::chrono::hours(24 * 30);

std::optional<Clock::time_point> modified(const fs::path &path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return std::nullopt;
    return Clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
}

bool isRealDirectory(const fs::path &path) {
    const auto attributes = platform::readAttributes(path);
    return attributes && attributes->type == platform::FileType::directory;
}

// The newest change of an entry and of what lies directly in it.
bool untouchedSince(const fs::path &path, Clock::time_point limit) {
    const auto own = modified(path);
    if (!own || *own > limit)
        return false;
    if (!isRealDirectory(path))
        return true;
    const auto names = platform::listDirectory(path);
    if (!names)
        return false;
    return std::all_of(names->begin(), names->end(), [&](const std::string &name) {
        const auto child = modified(path / name);
        return child && *child <= limit;
    });
}

bool isSnapName(std::string_view name) {
    return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The name without one configuration extension.
std::string_view withoutConfigExtension(std::string_view name) {
    for (const std::string_view extension : {".conf", ".ini", ".json", ".xml", ".cfg", ".toml", ".yaml", ".db", ".log",
                                             ".desktop", ".lock", ".bak", ".sqlite"}) {
        if (name.size() > extension.size() && name.ends_with(extension))
            return name.substr(0, name.size() - extension.size());
    }
    return name;
}

// The user's desktop entries: the applications folder (subfolders included) and autostart.
void collectEntries(const fs::path &folder, int depth, std::vector<fs::path> &out) {
    const auto names = platform::listDirectory(folder);
    if (!names)
        return;
    for (const auto &name : *names) {
        const fs::path path = folder / name;
        if (name.ends_with(".desktop")) {
            out.push_back(path);
        } else if (depth < 8 && !name.starts_with('.') && isRealDirectory(path)) {
            collectEntries(path, depth + 1, out);
        }
    }
}

// The absolute program a user entry starts, when it is gone.
bool isDeadLauncher(const fs::path &entry, const fs::path &home, bool onlyInHome) {
    const auto file = platform::KeyFile::read(entry);
    if (!file || file->firstGroup() != kDesktopEntryGroup)
        return false;
    const std::string &group = kDesktopEntryGroup;
    if (file->boolean(group, "Hidden").value_or(false) || file->string(group, "Type") != QStringLiteral("Application"))
        return false;
    std::vector<std::string> targets;
    if (const auto tryExec = file->string(group, "TryExec"); tryExec && tryExec->startsWith(u'/'))
        targets.push_back(tryExec->toStdString());
    if (const auto exec = file->string(group, "Exec")) {
        if (const auto arguments = splitExecLine(*exec)) {
            if (const auto program = execProgram(*arguments); program && program->program.startsWith(u'/'))
                targets.push_back(program->program.toStdString());
        }
    }
    return std::any_of(targets.begin(), targets.end(), [&](const std::string &target) {
        if (onlyInHome && !platform::isPathInside(target, home.native()))
            return false;
        return !platform::entryExists(target);
    });
}

GroupedResults scanLeftovers(const ScanContext &context, const std::vector<RememberedApp> *focus,
                             Clock::time_point now);

} // namespace

const std::vector<std::string> &linuxSystemPrefixes() {
    static const std::vector<std::string> prefixes = {
        "org.freedesktop.",
        "org.gtk.",
        "org.gnome.shell",
        "org.gnome.settingsdaemon",
        "org.gnome.settings-daemon",
        "org.gnome.mutter",
        "org.gnome.desktop.",
        "org.kde.plasma",
        "org.kde.kwin",
        "org.kde.kded",
        "org.kde.kf5.",
        "org.kde.kf6.",
        "io.qt.",
        "org.qt-project.",
        "ca.desrt.",
        "org.a11y.",
        "com.canonical.",
        "io.snapcraft.",
        "org.flatpak.",
    };
    return prefixes;
}

LinuxLeftoverRules linuxLeftoverRules(const Locations &locations) {
    LinuxLeftoverRules rules;
    if (!locations.linuxRoots)
        return rules;
    const auto &roots = *locations.linuxRoots;
    if (roots.container.sharesHome()) {
        const QString evidence = QString::fromStdString(roots.container.evidence);
        if (roots.allLeftoverRules) {
            //: %1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on).
            rules.notes.append(
                QCoreApplication::translate("engine::LinuxLeftoverScan",
                                            "Brushwick runs inside a container that shares its home with the host "
                                            "(%1), and every leftover rule is on by your choice: files of apps "
                                            "installed only on the host may be listed.")
                    .arg(evidence));
        } else {
            rules.flatpak = rules.snap = rules.reverseDns = rules.remembered = rules.removedPackages = false;
            //: %1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on);
            //: --leftover-rules all is a command-line option: keep it.
            rules.notes.append(
                QCoreApplication::translate("engine::LinuxLeftoverScan",
                                            "Brushwick runs inside a container that shares its home with the host "
                                            "(%1): the host's applications are hidden from it, so only launchers "
                                            "whose program is gone are reported. Turn every leftover rule on in "
                                            "the preferences (or with --leftover-rules all) if the host has no "
                                            "apps of its own.")
                    .arg(evidence));
            return rules;
        }
    }
    if (!readFlatpakState(roots).known) {
        rules.flatpak = false;
        rules.notes.append(QCoreApplication::translate(
            "engine::LinuxLeftoverScan", "A Flatpak installation cannot be read, so the data of Flatpak apps "
                                         "(~/.var/app) is not checked."));
    }
    if (!readSnapState(roots.system).known) {
        rules.snap = false;
        rules.notes.append(QCoreApplication::translate(
            "engine::LinuxLeftoverScan", "The snap folder cannot be read, so the data of snaps (~/snap) is not "
                                         "checked."));
    }
    return rules;
}

GroupedResults runLinuxLeftoverScan(const ScanContext &context, Clock::time_point now) {
    return scanLeftovers(context, nullptr, now);
}

GroupedResults runLinuxLeftoverScanFor(const ScanContext &context, const std::vector<RememberedApp> &apps,
                                       Clock::time_point now) {
    if (apps.empty())
        return {};
    return scanLeftovers(context, &apps, now);
}

namespace {

// `focus`, when given, limits every rule to entries those apps' keys name.
GroupedResults scanLeftovers(const ScanContext &context, const std::vector<RememberedApp> *focus,
                             Clock::time_point now) {
    const auto &locations = context.locations;
    if (!locations.linuxRoots)
        return {};
    const auto &roots = *locations.linuxRoots;
    const auto &xdg = roots.xdg;
    const auto rules = linuxLeftoverRules(locations);
    const auto catalogue = loadLinuxCatalogue(roots, {.icons = false});
    const KeyOwnership installed(catalogue.apps);
    const OwnedNames owned(roots, catalogue);
    const Clock::time_point limit = now - kUntouchedFor;
    const LinuxKnownLocations known(roots, catalogue.apps);
    std::unordered_set<std::string> focusKeys;
    if (focus) {
        for (const auto &app : *focus)
            focusKeys.insert(app.keys.begin(), app.keys.end());
    }

    std::unordered_set<std::string> renamedFrom;
    std::unordered_set<std::string> installedIds;
    for (const auto &app : catalogue.apps) {
        installedIds.insert(app.appId.toStdString());
        if (const auto *facts = linuxFacts(app)) {
            for (const auto &id : facts->renamedFrom)
                renamedFrom.insert(id);
            // A launcher once listed as an app of its own may belong to one now.
            installedIds.insert(facts->desktopIds.begin(), facts->desktopIds.end());
        }
    }
    // Both rules ask one question: whatever still answers to a name is not gone.
    const StillInstalled still(roots);
    // Keys of remembered apps that are gone: an app whose program is still
    // installed is not, whichever package now brings it.
    std::unordered_set<std::string> goneKeys;
    std::unordered_set<std::string> goneIdentifiers;
    // Gone apps as a desktop family knows them, and the evidence.
    std::vector<std::pair<FamilyMember, MatchReason>> goneMembers;
    if (rules.remembered) {
        // A focused scan asks about its own apps only, recorded or not.
        for (const auto &app : focus ? *focus : readRememberedApps(roots.brushwickData)) {
            if (installedIds.contains(app.identifier.toStdString()) ||
                std::any_of(app.programs.begin(), app.programs.end(),
                            [&](const std::string &program) { return still.program(program); }))
                continue;
            goneIdentifiers.insert(app.identifier.toStdString());
            goneMembers.push_back(
                {{FamilyMember{app.programs, {app.identifier.toStdString()}}}, MatchReason::rememberedApp});
            for (const auto &key : app.keys) {
                if (!still.key(key))
                    goneKeys.insert(key);
            }
        }
    }
    // Keys of packages removed from this system.
    std::unordered_set<std::string> removedKeys;
    std::unordered_set<std::string> removedNames;
    if (rules.removedPackages) {
        for (const auto &package : readRemovedPackages(roots, still)) {
            if (focus && !focusKeys.contains(package.name))
                continue;
            removedKeys.insert(package.keys.begin(), package.keys.end());
            removedNames.insert(package.name);
            FamilyMember member{{package.name}, {}};
            for (const auto &key : package.keys)
                (key.find('.') == std::string::npos ? member.programs : member.desktopIds).push_back(key);
            goneMembers.emplace_back(std::move(member), MatchReason::removedPackage);
        }
    }
    // Evidence that an app of the table was here: Brushwick listed it, or
    // the package manager removed its package.
    const auto wasInstalled = [&](const KnownApp &app) {
        const auto any = [](const std::vector<std::string> &keys, const std::unordered_set<std::string> &in) {
            return std::any_of(keys.begin(), keys.end(), [&](const std::string &key) { return in.contains(key); });
        };
        return any(app.desktopIds, goneIdentifiers) || any(app.flatpakIds, goneIdentifiers) ||
               any(app.snaps, goneIdentifiers) || any(app.packages, removedNames);
    };
    auto matchesKeyOf = [&](const std::unordered_set<std::string> &keys, std::string_view entry) {
        if (keys.empty())
            return false;
        std::vector<std::string_view> candidates{entry, withoutConfigExtension(entry)};
        for (const std::string_view suffix : {"staterc", "rc"}) {
            if (entry.size() > suffix.size() && entry.ends_with(suffix))
                candidates.push_back(entry.substr(0, entry.size() - suffix.size()));
        }
        for (size_t dot = entry.find('.'); dot != std::string_view::npos; dot = entry.find('.', dot + 1))
            candidates.push_back(entry.substr(0, dot));
        return std::any_of(candidates.begin(), candidates.end(), [&](std::string_view key) {
            return keys.contains(std::string(key)) && entryMatchesKey(entry, key);
        });
    };

    const std::vector<fs::path> xdgFolders = {xdg.configHome, xdg.dataHome, xdg.cacheHome, xdg.stateHome};
    const fs::path flatpakData = xdg.home / ".var" / "app";
    const fs::path snapData = xdg.home / "snap";
    std::unordered_set<std::string> reported;

    // Why an entry is a leftover; `unknown` when it is not one.
    auto leftoverReason = [&](const fs::path &folder, const std::string &name, bool isHome) {
        constexpr auto none = MatchReason::unknown;
        if (isNeverMatched(name) || known.isInstalledAppsPath((folder / name).native()))
            return none;
        const auto key = normalizedKey(isHome ? std::string_view(name).substr(1) : std::string_view(name));
        if (!key || !installed.matches(*key).empty())
            return none;
        const fs::path path = folder / name;
        if (folder == flatpakData)
            return rules.flatpak && isRealDirectory(path) && isValidFlatpakId(name) &&
                           !catalogue.flatpak.appIds.contains(name) && !renamedFrom.contains(name)
                       ? MatchReason::removedFlatpakData
                       : none;
        if (folder == snapData)
            return rules.snap && isRealDirectory(path) && isSnapName(name) &&
                           !platform::entryExists(roots.system.snapRoot / name)
                       ? MatchReason::removedSnapData
                       : none;
        if (rules.reverseDns && std::find(xdgFolders.begin(), xdgFolders.end(), folder) != xdgFolders.end()) {
            const std::string lower = platform::lowerUtf8(name);
            const std::string_view base = withoutConfigExtension(lower);
            const bool system = std::any_of(linuxSystemPrefixes().begin(), linuxSystemPrefixes().end(),
                                            [&](const std::string &prefix) { return lower.starts_with(prefix); });
            if (base.size() >= 6 && isReverseDns(base) && !system && !owned.owns(base) && !owned.owns(lower) &&
                untouchedSince(path, limit))
                return MatchReason::orphanedIdentifier;
        }
        if (matchesKeyOf(goneKeys, *key))
            return MatchReason::rememberedApp;
        return matchesKeyOf(removedKeys, *key) ? MatchReason::removedPackage : none;
    };

    // Whether an entry of that name is one of the focused apps' own.
    const auto belongsToFocus = [&](std::string_view name) {
        if (!focus)
            return true;
        const auto key = normalizedKey(name);
        return key && matchesKeyOf(focusKeys, *key);
    };
    const auto test = [&](const fs::path &folder, const std::string &name) {
        const bool isHome = folder == xdg.home;
        if (isHome && (name.size() < 2 || name.front() != '.'))
            return MatchReason::unknown;
        const MatchReason reason = leftoverReason(folder, name, isHome);
        if (reason == MatchReason::unknown || !belongsToFocus(isHome ? std::string_view(name).substr(1) : name) ||
            !reported.insert((folder / name).native()).second)
            return MatchReason::unknown;
        return reason;
    };
    // One step more for the launchers.
    GroupedResults results = scanFolderTops(context, locations.categoryFolderCount() + 1, test);
    if (context.cancelled())
        return results;

    // The known locations of apps that are gone, where no rule above reported them.
    if (rules.remembered) {
        for (auto &item : known.leftovers(still, wasInstalled)) {
            const bool inside = std::any_of(reported.begin(), reported.end(), [&](const std::string &path) {
                return platform::isPathInside(item.path, path);
            });
            if (inside || context.exclusions.matches(item.path) || !reported.insert(item.path).second)
                continue;
            auto &list = results[item.category];
            list.push_back(std::move(item));
            sortByName(list);
        }
    }

    // What gone apps of a desktop family left in its folders, where no
    // installed app's name leads as well.
    if (!goneMembers.empty()) {
        std::unordered_set<std::string> installedFamily;
        for (const auto &app : catalogue.apps) {
            for (const auto &[path, category] : familyPaths(app, roots))
                installedFamily.insert(path.native());
        }
        for (const auto &[member, reason] : goneMembers) {
            for (const auto &candidate : familyPaths(member, roots)) {
                // A lambda cannot capture a structured binding before C++20's clang 16.
                const fs::path &path = candidate.first;
                const FileCategory category = candidate.second;
                const bool inside = std::any_of(reported.begin(), reported.end(), [&](const std::string &found) {
                    return platform::isPathInside(path.native(), found);
                });
                if (inside || installedFamily.contains(path.native()) || known.isInstalledAppsPath(path.native()) ||
                    context.exclusions.matches(path.native()) || !platform::entryExists(path) ||
                    !reported.insert(path.native()).second)
                    continue;
                auto &list = results[category];
                list.push_back(FileItem::make(path, pathText(path.filename().native()), category));
                list.back().match = reason;
                sortByName(list);
            }
        }
    }

    context.report(pathText((xdg.dataHome / "applications").native()), 1.0);
    if (rules.deadLaunchers && !context.cancelled()) {
        std::vector<fs::path> entries;
        collectEntries(xdg.dataHome / "applications", 0, entries);
        collectEntries(xdg.configHome / "autostart", 8, entries);
        std::vector<FileItem> items;
        for (const auto &entry : entries) {
            if (context.exclusions.matches(entry.native()) || reported.contains(entry.native()))
                continue;
            // In a home-sharing container the system's programs are not the host's: only the home is known.
            if (!isDeadLauncher(entry, xdg.home, roots.container.sharesHome()) ||
                !belongsToFocus(withoutConfigExtension(entry.filename().native())))
                continue;
            reported.insert(entry.native());
            items.push_back(FileItem::make(entry, pathText(entry.filename().native()), FileCategory::other));
            items.back().match = MatchReason::deadLauncher;
        }
        if (!items.empty()) {
            auto &other = results[FileCategory::other];
            other.insert(other.end(), items.begin(), items.end());
            sortByName(other);
        }
    }
    return results;
}

} // namespace

} // namespace engine
