// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HomeLayout.h"

#include "engine/AppIcon.h"
#include "engine/linux/ExecLine.h"
#include "engine/linux/FlatpakInstallations.h"
#include "engine/linux/IconLookup.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/LinuxAppFile.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxLeftoverScan.h"
#include "engine/linux/LinuxRoots.h"
#include "engine/linux/PackageDatabase.h"
#include "engine/linux/RememberedApps.h"
#include "engine/linux/RemovalNote.h"
#include "engine/linux/RemovedPackages.h"
#include "engine/macos/BundleReader.h"
#include "platform/FileSystem.h"

#include <QCollator>

#include <algorithm>

namespace engine {

std::vector<AppInfo> installedApps(const Locations &locations, bool withIcons) {
    if (locations.linuxRoots)
        return listedApps(loadLinuxCatalogue(*locations.linuxRoots, {.icons = withIcons}));
    std::vector<AppInfo> apps;
    for (const auto &folder : locations.applicationFolders) {
        const auto names = platform::listDirectory(folder);
        if (!names)
            continue;
        for (const std::string &name : *names) {
            if (!name.ends_with(".app"))
                continue;
            if (auto app = appInfoFromBundle(folder / name, withIcons))
                apps.push_back(std::move(*app));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(),
                     [&](const AppInfo &a, const AppInfo &b) { return collator.compare(a.name, b.name) < 0; });
    return apps;
}

QImage appIconImage(const AppInfo &app, int side) {
    const auto *facts = linuxFacts(app);
    QImage image =
        facts ? IconLookup::read(facts->iconFiles, side).value_or(genericApplicationIcon()) : bundleIconImage(app.path);
    if (image.width() == side && image.height() == side)
        return image;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

AppFromFile appFromFile(const Locations &locations, const std::filesystem::path &file) {
    if (locations.linuxRoots) {
        if (auto app = linuxAppFromFile(file, *locations.linuxRoots))
            return {std::move(app), {}};
        return {std::nullopt, AppFileError::notAnAppFile};
    }
    const std::filesystem::path bundle(platform::withoutTrailingSlashes(file.native()));
    if (platform::pathExtension(bundle.filename().native()) != "app")
        return {std::nullopt, AppFileError::notABundle};
    if (auto app = appInfoFromBundle(bundle))
        return {std::move(app), {}};
    return {std::nullopt, AppFileError::unreadableBundle};
}

bool isAppFileName(Layout layout, const std::string &name) {
    return layout == Layout::linuxDesktop ? isLinuxAppFileName(name) : name.ends_with(".app");
}

std::optional<QString> removalNote(const AppInfo &app) {
    return linuxRemovalNote(app);
}

std::optional<AppPackage> appPackage(const AppInfo &app) {
    const auto *facts = linuxFacts(app);
    if (!facts)
        return std::nullopt;
    switch (app.origin) {
    case AppOrigin::package:
        if (facts->packageName.empty())
            return std::nullopt;
        return AppPackage{app.origin, facts->packageName, {}, false};
    case AppOrigin::snap:
        if (facts->snapName.empty())
            return std::nullopt;
        return AppPackage{app.origin, facts->snapName, {}, false};
    case AppOrigin::flatpak:
        // Only an installation whose kind flatpak's --user or --system names.
        if (!isValidFlatpakId(facts->flatpakId) || facts->flatpakInstallationPath.empty() ||
            (facts->flatpakInstallation != "user" && facts->flatpakInstallation != "system"))
            return std::nullopt;
        return AppPackage{app.origin, facts->flatpakId, facts->flatpakInstallationPath,
                          facts->flatpakInstallation == "user"};
    default:
        return std::nullopt;
    }
}

AppListing appListing(const AppInfo &app) {
    AppListing listing;
    const auto *facts = linuxFacts(app);
    switch (app.origin) {
    case AppOrigin::bundle:
        listing.origin = QStringLiteral("bundle");
        return listing;
    case AppOrigin::package:
        listing.origin = QStringLiteral("package");
        break;
    case AppOrigin::flatpak:
        listing.origin = QStringLiteral("flatpak");
        break;
    case AppOrigin::snap:
        listing.origin = QStringLiteral("snap");
        break;
    case AppOrigin::appImage:
        listing.origin = QStringLiteral("appimage");
        break;
    case AppOrigin::userEntry:
        listing.origin = QStringLiteral("user-entry");
        break;
    case AppOrigin::systemEntry:
        listing.origin = QStringLiteral("system-entry");
        break;
    }
    if (!facts)
        return listing;
    listing.source = app.origin == AppOrigin::package ? facts->packageName
                     : app.origin == AppOrigin::flatpak
                         ? (facts->flatpakRef.empty() ? facts->flatpakId : facts->flatpakRef)
                     : app.origin == AppOrigin::snap     ? facts->snapName
                     : app.origin == AppOrigin::appImage ? facts->appImage.native()
                                                         : std::string();
    for (const auto &id : facts->desktopIds) {
        if (listing.launcher.empty())
            listing.launcher = id + ".desktop";
        else
            listing.launchers.push_back(id + ".desktop");
    }
    if (!facts->programs.empty())
        listing.program = facts->programs.front();
    listing.iconName = facts->iconName;
    return listing;
}

std::vector<QString> appLookupNames(const AppInfo &app) {
    std::vector<QString> names;
    const auto *facts = linuxFacts(app);
    if (!facts)
        return names;
    auto add = [&names](const std::string &text) {
        const QString name = QString::fromStdString(text);
        if (!name.isEmpty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const auto &name : facts->launcherNames)
        add(name);
    for (const auto &id : facts->desktopIds) {
        add(id);
        add(id + ".desktop");
    }
    for (const auto &program : facts->programs) {
        const std::string file = std::filesystem::path(program).filename().native();
        if (!isLauncherName(QString::fromStdString(file)))
            add(file);
    }
    // A sandbox's launcher runs flatpak or snap: the command it asks for is the program.
    if (app.origin == AppOrigin::flatpak || app.origin == AppOrigin::snap) {
        for (const auto &name : facts->execNames)
            add(name);
    }
    add(facts->packageName);
    add(facts->flatpakId);
    add(facts->snapName);
    if (!facts->appImage.empty())
        add(facts->appImage.filename().native());
    return names;
}

std::optional<QString> packageProtection(const Locations &locations, const std::string &package) {
    if (!locations.linuxRoots)
        return std::nullopt;
    const auto database = openPackageDatabase(locations.linuxRoots->system);
    return database ? database->protection(package) : std::nullopt;
}

namespace {
PackageManagerWords::Family familyOf(PackageFamily family) {
    switch (family) {
    case PackageFamily::rpm:
        return PackageManagerWords::Family::rpm;
    case PackageFamily::pacman:
        return PackageManagerWords::Family::pacman;
    case PackageFamily::dpkg:
        break;
    }
    return PackageManagerWords::Family::dpkg;
}
} // namespace

std::optional<PackageManagerWords> packageManagerWords(const Locations &locations, const QString &package) {
    if (!locations.linuxRoots)
        return std::nullopt;
    const auto database = openPackageDatabase(locations.linuxRoots->system);
    if (!database)
        return std::nullopt;
    return PackageManagerWords{database->packageKind(), database->reinstallCommand(package),
                               familyOf(database->family())};
}

QStringList leftoverRuleNotes(const Locations &locations) {
    return linuxLeftoverRules(locations).notes;
}

QStringList leftoverResultNotes(const Locations &locations, const GroupedResults &results) {
    if (!locations.linuxRoots)
        return {};
    const bool byRemovedPackage = std::any_of(results.begin(), results.end(), [](const auto &group) {
        return std::any_of(group.second.begin(), group.second.end(),
                           [](const FileItem &item) { return item.match == MatchReason::removedPackage; });
    });
    // Reading apt's history is only worth it when an item was found that way.
    if (!byRemovedPackage)
        return {};
    return removedPackageNotes(results, readRemovedPackages(*locations.linuxRoots), locations.home);
}

void rememberListedApps(const Locations &locations, const std::vector<AppInfo> &apps) {
    if (locations.linuxRoots && !locations.linuxRoots->container.sharesHome())
        rememberApps(locations.linuxRoots->brushwickData, apps);
}

bool hasLeftoverRulesChoice(const Locations &locations) {
    return locations.isLinuxLayout();
}

void setAllLeftoverRules(Locations &locations, bool all) {
    if (!locations.linuxRoots)
        return;
    auto roots = std::make_shared<LinuxRoots>(*locations.linuxRoots);
    roots->allLeftoverRules = all;
    locations.linuxRoots = std::move(roots);
}

} // namespace engine
