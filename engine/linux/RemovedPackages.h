// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"
#include "engine/linux/LinuxRoots.h"
#include "engine/linux/StillInstalled.h"

#include <QDate>
#include <QStringList>

#include <string>
#include <vector>

namespace engine {

// A package that was installed and is no longer: dpkg keeps it in state "rc"
// (its configuration files remain), or the history of the system's package
// manager (apt, dnf, zypper, pacman) removed it.
struct RemovedPackage {
    std::string name;
    // Normalised keys its files may be named by: the package name, and the
    // desktop ids and programs of its file list while the database still has it.
    std::vector<std::string> keys;
    QDate date;          // its last removal in the history; invalid when only dpkg knows
    bool purged = false; // that removal was a purge
    bool operator==(const RemovedPackage &) const = default;
};

// Read-only, from the system's package database (PackageDatabase). A
// package installed now is not removed; a key
// that something `still` installed answers to is dropped (another package
// provides that name). Unreadable files add nothing.
std::vector<RemovedPackage> readRemovedPackages(const LinuxRoots &roots, const StillInstalled &still);
std::vector<RemovedPackage> readRemovedPackages(const LinuxRoots &roots);

// One sentence naming the removed packages that found items in `results`
// (match removed-package), with the dates of their removals; none when no
// item was found that way.
QStringList removedPackageNotes(const GroupedResults &results, const std::vector<RemovedPackage> &packages,
                                const std::filesystem::path &home);

} // namespace engine
