// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"

namespace engine {

// Debian and its derivatives: dpkg's admin folder (status, info/*.list)
// and apt's history logs.
class DpkgPackages : public PackageDatabase {
public:
    explicit DpkgPackages(platform::SystemRoots roots) : roots_(std::move(roots)) {}
    // dpkg's status file is there.
    static bool existsAt(const platform::SystemRoots &roots);

    PackageFamily family() const override { return PackageFamily::dpkg; }
    PackageOwners ownersBelow(const std::vector<std::string> &prefixes) const override;
    std::set<std::string> installed() const override;
    // dpkg's "rc" packages (no date), and apt's history.log with its
    // rotations (plain and .gz): removed or purged, the newest counting.
    std::vector<PackageRemoval> removals() const override;
    std::vector<std::string> remainingFiles(const std::string &package) const override;
    // Essential, or of priority required or important.
    std::optional<QString> protection(const std::string &package) const override;
    QString packageKind() const override { return QStringLiteral("package"); }
    QString reinstallCommand(const QString &package) const override;

private:
    platform::SystemRoots roots_;
};

} // namespace engine
