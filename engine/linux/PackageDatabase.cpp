// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/PackageDatabase.h"

#include "engine/linux/DpkgPackages.h"
#include "engine/linux/PacmanPackages.h"
#include "engine/linux/RpmPackages.h"

#include <QCoreApplication>

#include <algorithm>

namespace engine {

std::vector<std::string> PackageDatabase::remainingFiles(const std::string &) const {
    return {};
}

std::unique_ptr<PackageDatabase> openPackageDatabase(const platform::SystemRoots &roots) {
    std::vector<std::unique_ptr<PackageDatabase>> present;
    if (DpkgPackages::existsAt(roots))
        present.push_back(std::make_unique<DpkgPackages>(roots));
    if (RpmPackages::existsAt(roots))
        present.push_back(std::make_unique<RpmPackages>(roots));
    if (PacmanPackages::existsAt(roots))
        present.push_back(std::make_unique<PacmanPackages>(roots));
    if (present.size() <= 1)
        return present.empty() ? nullptr : std::move(present.front());
    // A Debian with the rpm tool has an rpm database too, which owns little:
    // the system's own manager is the one that installed its programs.
    size_t best = 0, bestCount = 0;
    for (size_t i = 0; i < present.size(); ++i) {
        const size_t count = present[i]->owners("/usr/bin/").packageOfPath.size();
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    return std::move(present[best]);
}

std::optional<QString> runningSystemNeeds(const PackageDatabase &database, const platform::SystemRoots &roots,
                                          const std::string &package) {
    std::string release = roots.kernelRelease;
    // A release names one folder: anything that could climb out of it is no release.
    if (release.find('/') != std::string::npos || release == "." || release == "..")
        release.clear();
    std::vector<std::string> kernels;
    if (!release.empty())
        kernels = {"/usr/lib/modules/" + release + "/vmlinuz", "/lib/modules/" + release + "/vmlinuz",
                   "/boot/vmlinuz-" + release};
    const std::vector<std::string> inits{"/usr/lib/systemd/systemd", "/lib/systemd/systemd"};
    std::vector<std::string> files = kernels;
    files.insert(files.end(), inits.begin(), inits.end());
    const auto owners = database.ownersBelow(files);
    const auto owns = [&](const std::vector<std::string> &paths) {
        return std::any_of(paths.begin(), paths.end(), [&](const std::string &path) {
            const auto owner = owners.packageOfPath.find(path);
            return owner != owners.packageOfPath.end() && owner->second == package;
        });
    };
    const QString name = QString::fromStdString(package);
    if (owns(kernels))
        //: Why Brushwick will not remove a package: %1 is the package, %2 the kernel's release (6.6.1-arch1-1)
        return QCoreApplication::translate("engine::PackageDatabase", "%1 holds the running kernel (%2)")
            .arg(name, QString::fromStdString(release));
    if (owns(inits))
        //: Why Brushwick will not remove a package: %1 is the package
        return QCoreApplication::translate("engine::PackageDatabase",
                                           "%1 holds systemd, the service manager that runs the system")
            .arg(name);
    return std::nullopt;
}

} // namespace engine
