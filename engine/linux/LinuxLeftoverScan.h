// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"
#include "engine/ScanContext.h"
#include "engine/linux/RememberedApps.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace engine {

// Which leftover rules can be trusted on this system, and why not the others.
struct LinuxLeftoverRules {
    bool flatpak = true;         // 1: ~/.var/app folders of apps no installation has
    bool snap = true;            // 2: ~/snap folders of snaps that are gone
    bool reverseDns = true;      // 3: old reverse-DNS names nothing owns
    bool remembered = true;      // 4: exact names of apps Brushwick listed once that are gone
    bool deadLaunchers = true;   // 5: the user's entries whose program is gone
    bool removedPackages = true; // 6: exact names of packages the package manager removed
    QStringList notes;           // one sentence per rule turned off
};

// In a container whose home is the host's (toolbox, distrobox, a sandbox, a
// home mounted from outside) the host's installations are hidden, so rules
// 1-4 and 6 are off unless the user turned every rule on; an installation
// that cannot be read turns its own rule off. A container with a home of its
// own keeps every rule.
LinuxLeftoverRules linuxLeftoverRules(const Locations &locations);

// Top-level entries only, each with evidence that its application is gone;
// nothing is reported by substring or for merely being unmatched.
GroupedResults runLinuxLeftoverScan(const ScanContext &context,
                                    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The same rules and evidence, reporting only what `apps` left: entries named
// by one of their keys, and the known and family locations of those apps.
// Used when an app has just gone, so that only its own files are offered.
GroupedResults runLinuxLeftoverScanFor(const ScanContext &context, const std::vector<RememberedApp> &apps,
                                       std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// Names never reported as reverse-DNS leftovers: the desktop's own.
const std::vector<std::string> &linuxSystemPrefixes();

} // namespace engine
