// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Locations.h"

#include <QLockFile>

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
};

} // namespace fixtures
