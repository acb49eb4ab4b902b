// SPDX-License-Identifier: GPL-3.0-or-later
// The view model and the scanner use the statistics and the pattern store they
// are given, so a caller (a test, the window) owns its instances.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "engine/AppIcon.h"
#include "engine/ExclusionStorage.h"
#include "engine/FileScanner.h"
#include "engine/macos/BundleReader.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

using namespace app;

TEST(InjectedServicesTest, ViewModelCountsScansInTheStatisticsItIsGiven) {
    fixtures::TempDir dir;
    fixtures::HomeBuilder home(dir.path());
    home.withLibraryFolders();
    const auto bundle = home.bundle("Applications/Foo.app", {.identifier = "com.foo.app", .displayName = "Foo"});
    home.file("Library/Preferences/com.foo.app.plist", 10);

    auto own = AppStats::load();
    own->setTotalScans(40);
    const auto sharedBefore = AppStats::shared().totalScans();
    MainViewModel vm(engine::Locations::forHome(dir.path(), dir.path() / "none"),
                     MainViewModelOptions{.stats = own.get()});
    EXPECT_EQ(&vm.stats(), own.get());
    vm.pickApp(*engine::appInfoFromBundle(bundle));
    ASSERT_TRUE(fixtures::waitUntil([&] { return vm.state().is<State::Scanned>(); }));
    EXPECT_EQ(own->totalScans(), 41);
    EXPECT_EQ(AppStats::shared().totalScans(), sharedBefore);
}

TEST(InjectedServicesTest, ScannerReadsPatternsFromTheStoreItIsGiven) {
    fixtures::TempDir dir;
    fixtures::HomeBuilder home(dir.path());
    home.withLibraryFolders();
    const auto bundle = home.bundle("Applications/Foo.app", {.identifier = "com.foo.app", .displayName = "Foo"});
    home.file("Library/Preferences/com.foo.app.plist", 10);
    home.file("Library/Caches/com.foo.app/db", 10);

    engine::ExclusionStorage storage;
    storage.addExclusion(QStringLiteral("/Library/Caches/")).waitForFinished();
    engine::FileScanner scanner(engine::Locations::forHome(dir.path(), dir.path() / "none"), storage);
    const auto found = scanner.scanRelatedFiles(*engine::appInfoFromBundle(bundle), {}).result();
    storage.removeExclusion(QStringLiteral("/Library/Caches/")).waitForFinished();
    EXPECT_FALSE(found.contains(engine::FileCategory::caches));
    EXPECT_TRUE(found.contains(engine::FileCategory::preferences));
}

TEST(InjectedServicesTest, ListWithoutIconsLeavesThemToBeReadLater) {
    fixtures::TempDir dir;
    fixtures::HomeBuilder home(dir.path());
    const auto withIcon = home.bundle("Applications/Foo.app", {.identifier = "com.foo.app", .withIcon = true});
    const auto without = home.bundle("Applications/Bar.app", {.identifier = "com.bar.app"});

    MainViewModel vm(engine::Locations::forHome(dir.path(), dir.path() / "none"),
                     MainViewModelOptions{.installedAppIcons = false});
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 2u);
    for (const auto &app : vm.installedApps())
        EXPECT_FALSE(app.icon.has_value()) << app.name.toStdString();

    // Read later, each icon is the one a full read gives.
    EXPECT_EQ(engine::bundleIconImage(withIcon), *engine::appInfoFromBundle(withIcon)->icon);
    EXPECT_EQ(engine::bundleIconImage(without), engine::genericApplicationIcon());
    EXPECT_EQ(engine::bundleIconImage(dir.path() / "Applications/Missing.app"), engine::genericApplicationIcon());
    EXPECT_NE(engine::bundleIconImage(withIcon), engine::genericApplicationIcon());
}
