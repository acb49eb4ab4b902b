// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"

#include <QCoreApplication>

namespace engine {

// Arch and its derivatives (Manjaro, EndeavourOS): pacman's local database
// (local/NAME-VERSION/desc and files), its log, and HoldPkg in pacman.conf.
class PacmanPackages : public PackageDatabase {
    Q_DECLARE_TR_FUNCTIONS(engine::PacmanPackages)

public:
    explicit PacmanPackages(platform::SystemRoots roots) : roots_(std::move(roots)) {}
    // pacman's local database folder is there.
    static bool existsAt(const platform::SystemRoots &roots);

    PackageFamily family() const override { return PackageFamily::pacman; }
    PackageOwners ownersBelow(const std::vector<std::string> &prefixes) const override;
    std::set<std::string> installed() const override;
    // "[ALPM] removed NAME (VERSION)" lines of pacman.log.
    std::vector<PackageRemoval> removals() const override;
    // Held by HoldPkg (its patterns as pacman matches them), or owning the
    // running kernel or systemd.
    std::optional<QString> protection(const std::string &package) const override;
    QString packageKind() const override { return QStringLiteral("pacman package"); }
    QString reinstallCommand(const QString &package) const override;

private:
    platform::SystemRoots roots_;
};

} // namespace engine
