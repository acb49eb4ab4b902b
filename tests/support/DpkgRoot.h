// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/PackageKitSystem.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fixtures {

// The real dpkg over a system below `root` (a LinuxSystem's): packages built
// with dpkg-deb, installed and removed with `dpkg --root`, so that dpkg keeps
// its own database in root/var/lib/dpkg and the machine's is untouched.
class DpkgRoot {
public:
    static std::optional<std::string> whyUnavailable();

    explicit DpkgRoot(std::filesystem::path root);

    // Empty on success, else dpkg's message.
    std::string install(const TestPackage &package) const;
    std::string remove(const std::string &name, bool purge = false) const;

private:
    std::string dpkg(const std::vector<std::string> &arguments) const;

    std::filesystem::path root_;
    std::filesystem::path scratch_;
};

} // namespace fixtures
