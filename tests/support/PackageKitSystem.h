// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Locations.h"

#include <QLockFile>
#include <QProcess>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fixtures {

// A test package for dpkg: its name, what it depends on, its files as
// (system path, content, executable).
struct TestPackage {
    std::string name;
    std::string depends;
    struct File {
        std::string path;
        std::string content;
        bool executable = false;
    };
    std::vector<File> files;
    // The pre-installation script, when it needs one.
    std::string preinst;
};

// The machine's real package stack for a test: a system D-Bus daemon and
// polkitd when none runs (PackageKit is started by the bus on first use),
// and test packages built with dpkg-deb and installed with dpkg -i. On
// destruction it removes every package it installed and stops every daemon
// it started (packagekitd included), whatever the test's outcome. One test
// process at a time holds it (a lock file), since they share the bus and
// dpkg's lock. Root only: whyUnavailable() says why not, for GTEST_SKIP.
class PackageKitSystem {
public:
    static std::optional<std::string> whyUnavailable();

    PackageKitSystem();
    ~PackageKitSystem();
    PackageKitSystem(const PackageKitSystem &) = delete;
    PackageKitSystem &operator=(const PackageKitSystem &) = delete;

    // Empty when the stack is up; else what failed.
    const std::string &startError() const { return startError_; }

    // Builds and installs `package`; empty on success, else dpkg's message.
    std::string install(const TestPackage &package);
    // Another package manager at work: dpkg installs a package whose
    // pre-installation script waits, so dpkg holds its locks (lock-frontend
    // and lock, the ones apt and PackageKit take) until releaseDpkgLock(),
    // at most two minutes. Empty once the lock is held, else why not.
    std::string holdDpkgLock();
    // Lets that dpkg finish; it has let go of the lock on return.
    void releaseDpkgLock();
    // Removes `name` behind Brushwick's back (dpkg --purge).
    bool purge(const std::string &name);
    static bool isInstalled(const std::string &name);

    // A home of its own below `home` over this machine's system folders.
    static engine::Locations locationsWithHome(const std::filesystem::path &home);

    // The fixture's own package: a desktop entry and a script under /usr.
    static TestPackage appPackage(const std::string &name);

private:
    std::unique_ptr<QLockFile> lock_;
    std::string startError_;
    std::optional<long long> dbusPid_, polkitPid_;
    bool packageKitWasRunning_ = false;
    std::vector<std::string> installed_;
    std::filesystem::path scratch_;
    std::unique_ptr<QProcess> lockHolder_;

    // The .deb of `package`, built in the scratch folder; empty on failure, with `error` set.
    std::filesystem::path build(const TestPackage &package, std::string &error);
};

} // namespace fixtures
