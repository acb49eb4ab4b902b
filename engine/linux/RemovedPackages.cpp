// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/RemovedPackages.h"

#include "engine/linux/IdentityKeys.h"
#include "engine/linux/PackageDatabase.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace engine {

namespace {
namespace fs = std::filesystem;

// The keys a removed package's remaining file list gives: its desktop ids and programs.
void addListedKeys(const std::vector<std::string> &files, std::vector<std::string> &keys) {
    for (const std::string_view line : files) {
        const size_t slash = line.rfind('/');
        if (slash == std::string_view::npos)
            continue;
        const std::string_view folder = line.substr(0, slash + 1), leaf = line.substr(slash + 1);
        if (folder == "/usr/share/applications/" && leaf.ends_with(".desktop"))
            keys.emplace_back(leaf.substr(0, leaf.size() - 8));
        else if (folder == "/usr/bin/" || folder == "/usr/games/" || folder == "/bin/")
            keys.emplace_back(leaf);
    }
}

} // namespace

std::vector<RemovedPackage> readRemovedPackages(const LinuxRoots &roots) {
    return readRemovedPackages(roots, StillInstalled(roots));
}

std::vector<RemovedPackage> readRemovedPackages(const LinuxRoots &roots, const StillInstalled &still) {
    const auto database = openPackageDatabase(roots.system);
    if (!database)
        return {};
    const std::set<std::string> installed = database->installed();
    std::vector<RemovedPackage> packages;
    for (auto &removal : database->removals()) {
        if (installed.contains(removal.name))
            continue;
        RemovedPackage package{removal.name, {}, removal.date, removal.purged};
        std::vector<std::string> raw{removal.name};
        addListedKeys(database->remainingFiles(removal.name), raw);
        for (const auto &text : raw) {
            const auto key = normalizedKey(text);
            if (!key || key->size() < 2 || still.key(*key) || still.program(text) ||
                std::find(package.keys.begin(), package.keys.end(), *key) != package.keys.end())
                continue;
            package.keys.push_back(*key);
        }
        if (!package.keys.empty())
            packages.push_back(std::move(package));
    }
    return packages;
}

QStringList removedPackageNotes(const GroupedResults &results, const std::vector<RemovedPackage> &packages,
                                const fs::path &home) {
    std::vector<const RemovedPackage *> named;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            if (item.match != MatchReason::removedPackage)
                continue;
            const fs::path path(item.path);
            std::string leaf = path.filename().native();
            if (path.parent_path() == home && leaf.starts_with('.'))
                leaf.erase(0, 1);
            const auto key = normalizedKey(leaf);
            if (!key)
                continue;
            for (const auto &package : packages) {
                const bool owns = std::any_of(package.keys.begin(), package.keys.end(),
                                              [&](const std::string &k) { return entryMatchesKey(*key, k); });
                if (owns && std::find(named.begin(), named.end(), &package) == named.end())
                    named.push_back(&package);
            }
        }
    }
    if (named.empty())
        return {};
    QString list;
    for (const auto *package : named) {
        const QString name = QString::fromStdString(package->name);
        const QString date = package->date.toString(Qt::ISODate);
        QString part;
        if (!package->date.isValid())
            //: One removed package in a list: %1 is its name
            part = QCoreApplication::translate("engine::RemovedPackages", "%1 (removed; dpkg keeps its configuration)")
                       .arg(name);
        else if (package->purged)
            //: One removed package in a list: %1 is its name, %2 the date of its purge (2026-12-10)
            part = QCoreApplication::translate("engine::RemovedPackages", "%1 (purged on %2)").arg(name, date);
        else
            //: One removed package in a list: %1 is its name, %2 the date of its removal (2026-12-10)
            part = QCoreApplication::translate("engine::RemovedPackages", "%1 (removed on %2)").arg(name, date);
        //: Joins the removed packages of a list: %1 the ones before, %2 the next
        list = list.isEmpty() ? part : QCoreApplication::translate("engine::RemovedPackages", "%1, %2").arg(list, part);
    }
    //: %1 is the list of packages, each with its removal ("featherpad (removed on 2026-12-10)")
    return {QCoreApplication::translate("engine::RemovedPackages",
                                        "Files named after packages removed from this system: %1.")
                .arg(list)};
}

} // namespace engine
