// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A home with a few bundles and their library files, a view model over it
// with its own statistics, for the window's views.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "engine/macos/BundleReader.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"
#include "tests/support/ViewModelWaits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include <memory>

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home.withLibraryFolders();
        std::filesystem::create_directories(dir.path() / "SystemApplications");
        fooPath =
            home.bundle("Applications/Foo Bar.app",
                        {.identifier = "com.foo.bar", .displayName = "Foo Bar", .version = "2.1", .withIcon = true});
        home.bundle("Applications/Quill.app", {.identifier = "com.quill.app", .displayName = "Quill"});
        home.bundle("SystemApplications/Zeta.app",
                    {.identifier = "com.zeta.app", .displayName = "Zeta", .version = "9"});
        home.file("Library/Preferences/com.foo.bar.plist", 10);
        home.file("Library/Caches/com.foo.bar/db", 100);
        stats->setTotalScans(0);
        stats->setTotalItemsTrashed(0);
        stats->setTotalBytesRecovered(0);
    }

    engine::AppInfo foo() const { return *engine::appInfoFromBundle(fooPath); }

    bool waitForState(const std::function<bool(const app::State &)> &done) { return fixtures::waitForState(vm, done); }
    // Scans Foo Bar to its results.
    engine::GroupedResults scanFoo() { return fixtures::scanToResults(vm, foo()); }
    // Moves every ticked item of `files` to the Trash and waits for the outcome.
    void trash(const engine::GroupedResults &files) {
        QSignalSpy done(&vm, &app::MainViewModel::trashFinished);
        fixtures::startTrash(vm, files);
        if (!vm.state().is<app::State::Error>()) {
            ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0; }));
        }
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    std::filesystem::path fooPath;
    std::unique_ptr<app::AppStats> stats = app::AppStats::load();
    engine::Locations locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    app::MainViewModel vm{locations, app::MainViewModelOptions{.stats = stats.get()}};
};
