// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"
#include "tests/support/LinuxSystem.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

namespace fixtures {

// The package managers a fixture system can have, each with its history.
enum class PackageManager { dpkg, dnf, dnf5, zypper, pacman };

// One package as a test wants it: "2:1.2-3" is epoch 2, version 1.2,
// release 3; `files` are system paths ("/usr/bin/demo").
struct FamilyPackage {
    std::string name;
    std::string version = "1.0-1";
    std::vector<std::string> files;
};

// A LinuxSystem whose packages are recorded by the manager's own tools: rpm
// packages built by rpmbuild and entered with `rpm --justdb` into an
// rpmdb.sqlite (their files written by the fixture); pacman packages made
// with bsdtar and installed with `pacman -U --root` (root only), which also
// writes pacman.log; dnf's history written with the schema dnf itself
// creates; zypper's as the text zypper writes; dpkg as LinuxSystem records
// it. A file a package owns keeps the contents the test gave it.
class PackageFamilySystem {
public:
    PackageFamilySystem(LinuxSystem &sys, PackageManager manager);
    // Why this manager's tools cannot run here (for GTEST_SKIP), or nothing.
    static std::optional<std::string> whyUnavailable(PackageManager manager);
    static engine::PackageFamily familyOf(PackageManager manager);
    static std::string nameOf(PackageManager manager); // "Dpkg", "Rpm", "RpmDnf5", "RpmZypper", "Pacman"

    // Empty on success, else what the tool said.
    std::string install(const std::vector<FamilyPackage> &packages);
    // Removes `name` (installed by install()) and records it in the
    // manager's history on `date` (pacman's log has today: its own clock).
    std::string remove(const std::string &name, QDate date);
    // A history that says `name` was removed on `date` (never installed here).
    std::string recordRemoval(const std::string &name, QDate date);
    // Makes the manager refuse to remove `name` by its own list: dpkg's
    // priority required, dnf's protected.d, pacman's HoldPkg.
    void protect(const std::string &name);
    // The running kernel's release as /proc/sys/kernel/osrelease says.
    void runningKernel(const std::string &release);

    LinuxSystem &sys;
    const PackageManager manager;

private:
    std::string rpm(const QStringList &arguments);
    std::string pacman(const QStringList &arguments);
    void dnfRemoval(const std::string &name, QDate date);
    std::vector<FamilyPackage> installed_;
    int builds_ = 0;
};

} // namespace fixtures
