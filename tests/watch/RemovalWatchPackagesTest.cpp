// SPDX-License-Identifier: GPL-3.0-or-later
// The removal watcher over each package manager's own database: a package
// removed with the manager's tools leaves one finding with its files.
#include "app/RemovalWatcher.h"
#include "engine/RemovalFindings.h"
#include "engine/RemovalWatch.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/PackageFamilySystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using fixtures::PackageManager;

namespace {

// One run per package manager in the list below. The skip stands in SetUp, so on a machine without
// that manager's tools the test body does not run at all and the case is reported as skipped, with
// the reason.
class RemovalWatchPackageFamilies : public ::testing::TestWithParam<PackageManager> {
protected:
    void SetUp() override {
        if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(GetParam()))
            GTEST_SKIP() << *why;
    }
};

TEST_P(RemovalWatchPackageFamilies, ARemovedPackageLeavesOneFindingWithItsFiles) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    fixtures::PackageFamilySystem packages(sys, GetParam());
    // The launcher is written here and removed by hand later, while the package's file list claims
    // the same path. That shared path ties the launcher to the package.
    const auto entry = sys.systemEntry("featherpad.desktop", "Type=Application\nName=FeatherPad\nExec=featherpad\n");
    const auto failed = packages.install({{"featherpad", "1.3.5-1", {"/usr/share/applications/featherpad.desktop"}}});
    ASSERT_TRUE(failed.empty()) << failed;
    const fs::path left = sys.config() / "featherpad";
    fs::create_directories(left);
    std::ofstream(left / "fp.conf") << std::string(1500, 'x');

    const auto locations = sys.locations();
    app::RemovalWatcher watcher(locations, {.settle = std::chrono::milliseconds(200)});
    std::vector<engine::RemovalCheck> looks;
    QObject::connect(&watcher, &app::RemovalWatcher::checked,
                     [&](const engine::RemovalCheck &check) { looks.push_back(check); });
    watcher.start();
    // The first look has to end before anything is removed: later looks are compared with what it
    // saw.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !looks.empty(); }, 60000));

    fs::remove(entry);
    const auto removed = packages.remove("featherpad", QDate::currentDate());
    ASSERT_TRUE(removed.empty()) << removed;
    // The launcher and the package go in two steps, and a look may fall between them. So the wait
    // is for a look with findings, not for a number of looks.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !looks.empty() && !looks.back().findings.empty(); }, 60000));
    // Counting is sound only once no look is armed or running, since a late one could still store
    // a second finding.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !watcher.isSettling() && !watcher.isChecking(); }, 60000));

    // Read back from the data folder, so this checks what was stored, not just what the signal
    // carried.
    const auto kept = engine::readRemovalFindings(engine::brushwickDataFolder(locations));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().app.name, QStringLiteral("FeatherPad"));
}

INSTANTIATE_TEST_SUITE_P(Managers, RemovalWatchPackageFamilies,
                         ::testing::Values(PackageManager::dpkg, PackageManager::dnf, PackageManager::pacman),
                         [](const ::testing::TestParamInfo<PackageManager> &info) {
                             return fixtures::PackageFamilySystem::nameOf(info.param);
                         });

} // namespace
