// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LauncherGroups.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace engine {

namespace {

using Group = std::vector<std::size_t>;

std::string fileName(const std::string &program) {
    return program.substr(program.rfind('/') + 1);
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// "org.kde.okular" is named after okular, "firefox-esr" after firefox-esr.
bool namedAfterOwner(const Launcher &launcher) {
    if (launcher.kind == Launcher::Owner::sandbox) {
        const std::string name = launcher.owner.substr(launcher.owner.find(':') + 1);
        return launcher.owner.starts_with("flatpak:") ? launcher.desktopId == name
                                                      : launcher.desktopId == name + "_" + name;
    }
    const std::string id = lowered(launcher.desktopId);
    const std::string label = id.substr(id.rfind('.') + 1);
    for (const std::string &name : {lowered(launcher.owner), lowered(fileName(launcher.program))}) {
        if (!name.empty() && (id == name || label == name))
            return true;
    }
    return false;
}

// Lower names the application better.
auto namingRank(const Launcher &launcher) {
    const bool named = namedAfterOwner(launcher);
    // A sandbox's own id is its name; a package's main launcher is the one without arguments.
    const bool sandbox = launcher.kind == Launcher::Owner::sandbox;
    // The user's own launcher never names a package's or a sandbox's application.
    return std::make_tuple(!launcher.listed, launcher.kind == Launcher::Owner::own, launcher.settings,
                           sandbox ? !named : launcher.extraArguments, sandbox ? launcher.extraArguments : !named,
                           launcher.desktopId);
}

} // namespace

std::vector<std::vector<std::size_t>> groupLaunchers(const std::vector<Launcher> &launchers) {
    std::vector<Group> groups;
    auto newGroup = [&groups](std::size_t first) {
        groups.push_back({first});
        return groups.size() - 1;
    };

    std::map<std::string, std::size_t> sandboxGroup;
    std::map<std::string, Group> byPackage;
    Group own;
    for (std::size_t i = 0; i < launchers.size(); ++i) {
        const Launcher &launcher = launchers[i];
        switch (launcher.kind) {
        case Launcher::Owner::sandbox:
            if (const auto known = sandboxGroup.find(launcher.owner); known != sandboxGroup.end())
                groups[known->second].push_back(i);
            else
                sandboxGroup.emplace(launcher.owner, newGroup(i));
            break;
        case Launcher::Owner::package:
            byPackage[launcher.owner].push_back(i);
            break;
        case Launcher::Owner::own:
            own.push_back(i);
            break;
        case Launcher::Owner::alone:
            newGroup(i);
            break;
        }
    }

    // Each package's shown applications, one per program.
    struct PackageApps {
        std::vector<std::pair<std::string, std::size_t>> apps; // program, group
        Group rest;
    };
    std::map<std::string, PackageApps> packages;
    for (const auto &[name, members] : byPackage) {
        auto isMain = [&](std::size_t i) { return launchers[i].listed && !launchers[i].settings; };
        const bool onlySettings = std::none_of(members.begin(), members.end(), isMain);
        PackageApps &package = packages[name];
        for (const std::size_t i : members) {
            if (!(onlySettings ? launchers[i].listed : isMain(i))) {
                package.rest.push_back(i);
                continue;
            }
            const auto known = std::find_if(package.apps.begin(), package.apps.end(),
                                            [&](const auto &app) { return app.first == launchers[i].program; });
            if (known != package.apps.end())
                groups[known->second].push_back(i);
            else
                package.apps.emplace_back(launchers[i].program, newGroup(i));
        }
    }

    // Programs named after their package ("kdeconnect-sms" of kdeconnect)
    // are doors of one application, not a suite of several.
    for (auto &[name, package] : packages) {
        const std::string stem = lowered(name);
        auto named = [&stem](const std::string &program) {
            const std::string base = lowered(fileName(program));
            return base == stem || (base.size() > stem.size() + 1 && base.starts_with(stem) &&
                                    std::string_view("-_.").find(base[stem.size()]) != std::string_view::npos);
        };
        std::optional<std::size_t> family;
        for (auto &[program, group] : package.apps) {
            if (!named(program))
                continue;
            if (!family) {
                family = group;
                continue;
            }
            auto &members = groups[group];
            groups[*family].insert(groups[*family].end(), members.begin(), members.end());
            members.clear();
            group = *family;
        }
    }
    auto distinctApps = [](const PackageApps &package) {
        std::vector<std::size_t> seen;
        for (const auto &app : package.apps) {
            if (std::find(seen.begin(), seen.end(), app.second) == seen.end())
                seen.push_back(app.second);
        }
        return seen.size();
    };

    // The applications shown with each program, to find the one a hidden launcher belongs to.
    std::unordered_map<std::string, Group> shownWith;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const std::size_t i : groups[g]) {
            auto &holders = shownWith[launchers[i].program];
            if (launchers[i].listed && !launchers[i].program.empty() &&
                std::find(holders.begin(), holders.end(), g) == holders.end())
                holders.push_back(g);
        }
    }
    auto onlyShownWith = [&](const std::string &program) -> std::optional<std::size_t> {
        const auto holders = shownWith.find(program);
        if (program.empty() || holders == shownWith.end() || holders->second.size() != 1)
            return std::nullopt;
        return holders->second.front();
    };

    for (auto &[name, package] : packages) {
        std::map<std::string, std::size_t> apart; // program -> group of what belongs to no application
        for (const std::size_t i : package.rest) {
            const Launcher &launcher = launchers[i];
            std::optional<std::size_t> into;
            if (const auto same = std::find_if(package.apps.begin(), package.apps.end(),
                                               [&](const auto &app) { return app.first == launcher.program; });
                same != package.apps.end())
                into = same->second;
            if (!into && !launcher.listed)
                into = onlyShownWith(launcher.program);
            if (!into && distinctApps(package) == 1)
                into = package.apps.front().second;
            if (!into) {
                // "thunar-settings" belongs to thunar.
                const std::string program = lowered(fileName(launcher.program)), id = lowered(launcher.desktopId);
                std::size_t longest = 0;
                for (const auto &[appProgram, group] : package.apps) {
                    const std::string base = lowered(fileName(appProgram));
                    if (base.size() > longest && (program.starts_with(base) || id.starts_with(base))) {
                        longest = base.size();
                        into = group;
                    }
                }
            }
            if (into) {
                groups[*into].push_back(i);
            } else if (const auto known = apart.find(launcher.program); known != apart.end()) {
                groups[known->second].push_back(i);
            } else {
                apart.emplace(launcher.program, newGroup(i));
            }
        }
    }

    std::map<std::string, std::size_t> ownGroup;
    for (const std::size_t i : own) {
        const std::string &program = launchers[i].program;
        if (const auto into = onlyShownWith(program))
            groups[*into].push_back(i);
        else if (program.empty())
            newGroup(i);
        else if (const auto known = ownGroup.find(program); known != ownGroup.end())
            groups[known->second].push_back(i);
        else
            ownGroup.emplace(program, newGroup(i));
    }

    std::erase_if(groups, [](const Group &group) { return group.empty(); });
    for (auto &group : groups) {
        std::sort(group.begin(), group.end());
        const auto best = std::min_element(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
            return namingRank(launchers[a]) < namingRank(launchers[b]);
        });
        std::rotate(group.begin(), best, best + 1);
    }
    // In the order the launchers were found, as before.
    std::sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
    });
    return groups;
}

} // namespace engine
