// SPDX-License-Identifier: GPL-3.0-or-later
// The generated Linux desktop the README's pictures show: its applications
// are listed, the main one's files are found in every XDG folder, and the
// leftovers of the applications that are gone are found as leftovers.
#include "tests/support/LinuxSampleHome.h"
#include "app/MainViewModel.h"
#include "engine/linux/LinuxAppFacts.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

bool settled(const app::MainViewModel &vm) {
    return !vm.state().is<app::State::Scanning>() && !vm.state().is<app::State::LeftoverScanning>();
}

std::set<fs::path> pathsOf(const engine::GroupedResults &results) {
    std::set<fs::path> paths;
    for (const auto &[category, items] : results)
        for (const auto &item : items)
            paths.insert(item.path);
    return paths;
}

} // namespace

TEST(LinuxSampleHome, ListsItsAppsAndFindsTheMainAppsFilesAndTheLeftovers) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    fixtures::makeLinuxSampleHome(sys, 30);
    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();

    const auto &apps = vm.installedApps();
    ASSERT_EQ(int(apps.size()), fixtures::kLinuxSampleListedApps);
    const auto main = std::find_if(apps.begin(), apps.end(), [](const engine::AppInfo &app) {
        return app.name == QLatin1String(fixtures::kLinuxSampleAppName);
    });
    ASSERT_NE(main, apps.end());
    EXPECT_EQ(main->path.filename(), fixtures::kLinuxSampleDesktopId);
    for (const auto &app : apps)
        EXPECT_TRUE(engine::linuxFacts(app) && !engine::linuxFacts(app)->iconFiles.empty())
            << app.name.toStdString() << " has no icon of its own";

    vm.pickApp(*main);
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    const auto *scanned = vm.state().as<app::State::Scanned>();
    ASSERT_TRUE(scanned);
    const auto found = pathsOf(*scanned->files);
    for (const fs::path &expected :
         {sys.config() / "acme-editor", sys.data() / "acme-editor", sys.cache() / "acme-editor",
          sys.state() / "acme-editor", sys.home() / ".acme-editor"})
        EXPECT_TRUE(found.contains(expected)) << expected;
    EXPECT_FALSE(found.contains(sys.config() / "pixelforge")) << "another app's folder";

    vm.reset();
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    const auto *leftovers = vm.state().as<app::State::LeftoverScanned>();
    ASSERT_TRUE(leftovers);
    const auto gone = pathsOf(*leftovers->files);
    EXPECT_TRUE(gone.contains(sys.config() / "oldchat"));
    EXPECT_TRUE(gone.contains(sys.home() / ".var/app/com.example.GoneViewer"));
    EXPECT_FALSE(gone.contains(sys.config() / "acme-editor")) << "an installed app's folder";
}
