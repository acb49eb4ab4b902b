// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"

#include <QCoreApplication>

#include <filesystem>
#include <optional>

namespace engine {

// Fedora, RHEL and its rebuilds, openSUSE: the rpm database (rpmdb.sqlite,
// read-only through Qt's SQLite driver, each package's header read by
// platform::RpmHeader), dnf's and zypper's histories, dnf's protected
// packages.
class RpmPackages : public PackageDatabase {
    Q_DECLARE_TR_FUNCTIONS(engine::RpmPackages)

public:
    explicit RpmPackages(platform::SystemRoots roots) : roots_(std::move(roots)) {}
    static bool existsAt(const platform::SystemRoots &roots);
    // The rpmdb.sqlite of the first database folder that has one.
    static std::optional<std::filesystem::path> databaseFile(const platform::SystemRoots &roots);

    PackageFamily family() const override { return PackageFamily::rpm; }
    PackageOwners ownersBelow(const std::vector<std::string> &prefixes) const override;
    std::set<std::string> installed() const override;
    // dnf's history (dnf 4 and dnf5) and zypper's.
    std::vector<PackageRemoval> removals() const override;
    // Named in /etc/dnf/protected.d, or owning the running kernel or systemd.
    std::optional<QString> protection(const std::string &package) const override;
    QString packageKind() const override { return QStringLiteral("RPM package"); }
    // zypper's command where zypper manages the system, else dnf's.
    QString reinstallCommand(const QString &package) const override;

private:
    platform::SystemRoots roots_;
};

} // namespace engine
