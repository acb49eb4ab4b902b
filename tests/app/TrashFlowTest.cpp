// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "app/TrashService.h"
#include "engine/macos/BundleReader.h"
#include "tests/support/FileChecks.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/ViewModelWaits.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSignalSpy>

#include <fstream>

using namespace app;
using engine::FileCategory;
namespace fs = std::filesystem;

class TrashFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.withLibraryFolders();
        fooPath = home.bundle("Applications/Foo.app",
                              {.identifier = "com.foo.app", .displayName = "Foo", .payloadBytes = 300});
        home.file("Library/Preferences/com.foo.app.plist", 10);
        home.file("Library/Caches/com.foo.app/a", 1000);
        home.file("Library/Caches/com.foo.app/b", 2000);
        home.file("Library/Logs/Foo/log.txt", 5);
    }

    engine::GroupedResults scanFoo() {
        vm.pickApp(*engine::appInfoFromBundle(fooPath));
        EXPECT_TRUE(fixtures::waitUntil([&] { return vm.state().is<State::Scanned>(); }));
        return vm.state().as<State::Scanned>()->files;
    }
    void trash(const engine::GroupedResults &files) {
        QSignalSpy done(&vm, &MainViewModel::trashFinished);
        fixtures::startTrash(vm, files);
        if (!vm.state().is<State::Error>()) {
            ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0; }));
        }
    }
    void undo() {
        QSignalSpy done(&vm, &MainViewModel::undoFinished);
        vm.undoLastTrash();
        ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0; }));
    }
    engine::GroupedResults filesAt(const std::vector<fs::path> &paths) {
        engine::GroupedResults files;
        for (const auto &path : paths)
            files[FileCategory::other].push_back(
                engine::FileItem::make(path, QString::fromStdString(path.filename().native()), FileCategory::other));
        return files;
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    engine::Locations locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    MainViewModel vm{locations};
    fs::path fooPath;
    AppStats &stats = AppStats::shared();
};

TEST_F(TrashFlowTest, BatchMovesTicksCountsAndForgetsTheTrashedApp) {
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 1u);
    const auto files = scanFoo();
    const auto itemsBefore = stats.totalItemsTrashed();
    const auto bytesBefore = stats.totalBytesRecovered();
    const auto checksum = fixtures::treeChecksum(dir.path() / "Library");

    trash(files);
    ASSERT_TRUE(vm.state().is<State::Trashed>()) << vm.state().value.index();
    EXPECT_EQ(vm.state().as<State::Trashed>()->count, 4);
    EXPECT_EQ(stats.totalItemsTrashed(), itemsBefore + 4);
    // The folder counts its whole content, as the scan measured it.
    EXPECT_EQ(stats.totalBytesRecovered(),
              bytesBefore + 10 + 3000 + 5 + engine::directorySize(vm.trash().history().back().back().trashed));
    ASSERT_EQ(vm.trash().history().size(), 1u);
    EXPECT_EQ(vm.trash().history().back().size(), 4u);
    EXPECT_FALSE(fs::exists(fooPath));
    EXPECT_TRUE(vm.installedApps().empty());
    EXPECT_TRUE(vm.pickedApp());
    EXPECT_EQ(vm.resultsModel().tickedPaths().size(), 4u); // ticks stay

    undo();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_TRUE(vm.trash().history().empty());
    EXPECT_EQ(fixtures::treeChecksum(dir.path() / "Library"), checksum);
    EXPECT_TRUE(fs::exists(fooPath));
}

TEST_F(TrashFlowTest, OneFailureRollsTheBatchBack) {
    const auto files = scanFoo();
    fs::remove(dir.path() / "Library/Preferences/com.foo.app.plist"); // vanishes after the scan
    home.file("Library/Logs/Foo/extra", 1);
    const auto itemsBefore = stats.totalItemsTrashed();
    trash(files);
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(vm.state().as<State::Error>()->message,
              QStringLiteral("Delete was unsuccessful. Some files could not be moved."));
    EXPECT_TRUE(fs::exists(dir.path() / "Library/Caches/com.foo.app/b"));
    EXPECT_TRUE(fs::exists(dir.path() / "Library/Logs/Foo/extra"));
    EXPECT_TRUE(fs::exists(fooPath));
    EXPECT_EQ(stats.totalItemsTrashed(), itemsBefore + 3);
    ASSERT_EQ(vm.trash().history().size(), 1u);
    EXPECT_EQ(vm.trash().history().back().size(), 3u);

    undo(); // the items are back already: nothing to restore
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(vm.state().as<State::Error>()->message,
              QStringLiteral("Could not restore files. They may have been permanently deleted."));
    EXPECT_EQ(vm.trash().history().size(), 1u);
}

TEST_F(TrashFlowTest, NothingTickedIsAnError) {
    const auto files = scanFoo();
    vm.resultsModel().untickAll();
    trash(files);
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(vm.state().as<State::Error>()->message, QStringLiteral("No files selected"));
    EXPECT_TRUE(vm.trash().history().empty());
}

TEST_F(TrashFlowTest, UndoHistoryKeepsTenAndUndoesNewestFirst) {
    std::vector<fs::path> first;
    for (int batch = 0; batch < 11; ++batch) {
        std::vector<fs::path> paths;
        for (int i = 0; i <= batch % 3; ++i)
            paths.push_back(home.file("Documents/b" + std::to_string(batch) + "-" + std::to_string(i), 1));
        if (batch == 0)
            first = paths;
        trash(filesAt(paths));
        ASSERT_TRUE(vm.state().is<State::Trashed>());
    }
    ASSERT_EQ(vm.trash().history().size(), 10u);
    EXPECT_NE(vm.trash().history().front().front().original, first.front());

    // Batches 10, 9, 8 hold 2, 1 and 3 items.
    undo();
    ASSERT_TRUE(vm.state().is<State::Trashed>());
    EXPECT_EQ(vm.state().as<State::Trashed>()->count, 1);
    undo();
    EXPECT_EQ(vm.state().as<State::Trashed>()->count, 3);
    undo();
    EXPECT_EQ(vm.trash().history().size(), 7u);
    EXPECT_TRUE(fs::exists(dir.path() / "Documents/b8-0"));
    EXPECT_FALSE(fs::exists(first.front()));
}

TEST_F(TrashFlowTest, NestedAndRepeatedPathsTravelWithTheirFolder) {
    const auto folder = home.folder("Documents/Outer");
    const auto inner = home.file("Documents/Outer/inner.txt", 7);
    const auto deeper = home.file("Documents/Outer/sub/deeper.txt", 9);
    engine::GroupedResults files = filesAt({inner, folder, deeper});
    files[FileCategory::caches].push_back(
        engine::FileItem::make(inner, QStringLiteral("inner.txt"), FileCategory::caches));
    const auto bytesBefore = stats.totalBytesRecovered();
    trash(files);
    ASSERT_TRUE(vm.state().is<State::Trashed>()) << vm.state().value.index();
    // What the folder holds goes with it: the count is what the Trash receives.
    EXPECT_EQ(vm.state().as<State::Trashed>()->count, 1);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(stats.totalBytesRecovered(), bytesBefore + 16);
    undo();
    EXPECT_TRUE(fs::exists(inner));
    EXPECT_TRUE(fs::exists(deeper));
    // The undo counts what the move counted.
    EXPECT_EQ(vm.trash().lastUndoReport().restored, 1u);
}

// Without Full Disk Access nothing moves: the batch fails whole, with the
// message that says how to grant it, and an empty batch is pushed.
namespace {
void refusedWithoutFullDiskAccessBody(const fs::path &root) {
    const auto locations = engine::Locations::forHome(root / "home", root / "no-apps");
    MainViewModel vm{locations};
    engine::GroupedResults files;
    const fs::path item = root / "home/Library/Preferences/com.x.plist";
    files[FileCategory::preferences].push_back(
        engine::FileItem::make(item, QStringLiteral("com.x.plist"), FileCategory::preferences));
    QSignalSpy done(&vm, &MainViewModel::trashFinished);
    vm.trashFiles(files);
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0; }));
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(vm.state().as<State::Error>()->message,
              QStringLiteral("Delete was unsuccessful. Full Disk Access is required. Open System Settings > Privacy & "
                             "Security > Full Disk Access and add Brushwick."));
    ASSERT_EQ(vm.trash().history().size(), 1u);
    EXPECT_TRUE(vm.trash().history().front().empty());
    EXPECT_TRUE(fs::exists(item));
}
} // namespace

TEST(TrashFlowAsUser, WithoutFullDiskAccessTheBatchFailsWhole) {
    fixtures::runAsUnprivilegedUser(
        [](const fs::path &root) {
            fixtures::HomeBuilder home(root / "home");
            home.file("Library/Preferences/com.x.plist", 3);
            fs::permissions(home.folder("Library/Messages"), fs::perms::none);
        },
        refusedWithoutFullDiskAccessBody);
}

TEST_F(TrashFlowTest, QuickSuccessiveUndosEachPutBackOneBatch) {
    const auto a = home.file("Documents/a", 1);
    const auto b = home.file("Documents/b", 1);
    trash(filesAt({a}));
    trash(filesAt({b}));
    QSignalSpy done(&vm, &MainViewModel::undoFinished);
    vm.undoLastTrash();
    vm.undoLastTrash();
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() == 2; }));
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_TRUE(vm.trash().history().empty());
    EXPECT_TRUE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
}

// Undo requests that find no batch are dropped, not kept for later batches.
TEST_F(TrashFlowTest, UndoRequestsBeyondTheHistoryAreDropped) {
    const auto a = home.file("Documents/a", 1);
    trash(filesAt({a}));
    QSignalSpy done(&vm, &MainViewModel::undoFinished);
    vm.undoLastTrash();
    vm.undoLastTrash();
    vm.undoLastTrash();
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() >= 1 && vm.trash().history().empty(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fs::exists(a));

    const auto b = home.file("Documents/b", 1);
    const auto c = home.file("Documents/c", 1);
    trash(filesAt({b}));
    trash(filesAt({c}));
    undo();
    vm.trash().service().waitForIdle(); // a wrongly queued second undo would have run by now
    QCoreApplication::processEvents();
    EXPECT_TRUE(fs::exists(c));
    EXPECT_FALSE(fs::exists(b)) << "one request, one batch";
    EXPECT_EQ(vm.trash().history().size(), 1u);
}

TEST_F(TrashFlowTest, ResetDropsQueuedUndos) {
    const auto a = home.file("Documents/a", 1);
    trash(filesAt({a}));
    QSignalSpy done(&vm, &MainViewModel::undoFinished);
    vm.undoLastTrash();
    vm.undoLastTrash(); // queued behind the first
    vm.reset();
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() >= 1; }));
    QCoreApplication::processEvents();

    const auto b = home.file("Documents/b", 1);
    const auto c = home.file("Documents/c", 1);
    trash(filesAt({b}));
    trash(filesAt({c}));
    undo();
    vm.trash().service().waitForIdle(); // a wrongly queued second undo would have run by now
    QCoreApplication::processEvents();
    EXPECT_TRUE(fs::exists(c));
    EXPECT_FALSE(fs::exists(b));
}

// A history that stays as it was notifies nobody.
TEST_F(TrashFlowTest, AnUnchangedUndoHistoryNotifiesNobody) {
    const auto a = home.file("Documents/a", 1);
    trash(filesAt({a}));
    QSignalSpy done(&vm, &MainViewModel::undoFinished);
    vm.undoLastTrash();
    vm.reset(); // empties the history while the restore runs
    QSignalSpy changed(&vm.trash(), &TrashController::historyChanged);
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() == 1; }));
    EXPECT_EQ(changed.count(), 0);
    vm.reset();
    EXPECT_EQ(changed.count(), 0);
}

// Items the deep scan found in the Trash: a vanished one fails like any
// other, and a batch of nothing but such items leaves no undo behind.
TEST_F(TrashFlowTest, ItemsAlreadyInTheTrash) {
    const auto older = home.file("Documents/older", 1);
    trash(filesAt({older}));
    ASSERT_EQ(vm.trash().history().size(), 1u);
    const fs::path inTrash = locations.trashFolder / "files";
    const auto kept = home.file(fs::relative(inTrash / "kept", dir.path()), 4);

    trash(filesAt({kept}));
    ASSERT_TRUE(vm.state().is<State::Trashed>());
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(vm.trash().history().size(), 1u) << "nothing was moved, so nothing to undo";
    undo();
    EXPECT_TRUE(fs::exists(older)) << "the older batch is still the one undone";
    EXPECT_TRUE(fs::exists(kept));

    trash(filesAt({inTrash / "gone"}));
    ASSERT_TRUE(vm.state().is<State::Error>());
    ASSERT_EQ(vm.trash().lastTrashReport().failures.size(), 1u);
    EXPECT_EQ(vm.trash().lastTrashReport().failures.front().message, QStringLiteral("File not found"));
}
