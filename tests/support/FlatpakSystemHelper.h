// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/FlatpakSystem.h"
#include "tests/support/PrivateSystemBus.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace fixtures {

// Flatpak's system installation as a normal user meets it, all inside
// `folder`: the fixture app in a system installation (`folder`/system), and
// the test's own system bus with polkitd on which the bus starts `helper` as
// flatpak's system helper (nullptr: none is there). No agent runs and no
// polkit rule lets an unprivileged user, so polkit refuses the real helper.
// Built as root; the unprivileged copy of the test calls useFrom(folder).
class FlatpakSystemHelper {
public:
    static constexpr const char *realHelper = "/usr/libexec/flatpak-system-helper";

    // Why it cannot be built here, for GTEST_SKIP; nothing in the unprivileged copy.
    static std::optional<std::string> whyUnavailable();

    FlatpakSystemHelper(const std::filesystem::path &folder, const char *helper = realHelper);
    // Empty when everything is up; else what failed.
    std::string startError() const;

    static std::filesystem::path installation(const std::filesystem::path &folder) { return folder / "system"; }
    // In the unprivileged copy, before libflatpak or GDBus first looks (both
    // read these once): points them at the installation and the bus.
    static void useFrom(const std::filesystem::path &folder);

private:
    std::unique_ptr<FlatpakSystem> system_;
    std::unique_ptr<PrivateSystemBus> bus_;
};

} // namespace fixtures
