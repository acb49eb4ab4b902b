// SPDX-License-Identifier: GPL-3.0-or-later
// The view model's side of the journal: what each front end writes, what an
// undo removes, how an interrupted batch rolls back, and how a start puts
// back a batch whose process died.
#include "app/MainViewModel.h"
#include "app/TrashJournal.h"
#include "app/TrashService.h"
#include "platform/FreedesktopTrash.h"
#include "tests/support/FileChecks.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <fstream>

using namespace app;
namespace fs = std::filesystem;

namespace {

class JournalFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.withLibraryFolders();
        prefs = home.file("Library/Preferences/com.foo.app.plist", 10);
        cache = home.file("Library/Caches/com.foo.app/a", 1000);
        log = home.file("Library/Logs/Foo/log.txt", 5);
    }

    static engine::GroupedResults filesAt(const std::vector<fs::path> &paths) {
        engine::GroupedResults files;
        for (const auto &path : paths)
            files[engine::FileCategory::other].push_back(engine::FileItem::make(
                path, QString::fromStdString(path.filename().native()), engine::FileCategory::other));
        return files;
    }
    std::vector<fs::path> manyFiles(int count) {
        std::vector<fs::path> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(home.file("Library/Caches/many/f" + std::to_string(i), 8));
        return paths;
    }
    void trash(MainViewModel &vm, const std::vector<fs::path> &paths) {
        QSignalSpy done(&vm, &MainViewModel::trashFinished);
        vm.trashFiles(filesAt(paths));
        ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0 && !vm.trash().isBusy(); }));
    }
    void undo(MainViewModel &vm) {
        QSignalSpy done(&vm, &MainViewModel::undoFinished);
        vm.undoLastTrash();
        ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0 && !vm.trash().isBusy(); }));
    }
    std::string checksum() const { return fixtures::treeChecksum(dir.path() / "Library"); }
    bool trashIsEmpty() const {
        std::error_code error;
        return !fs::exists(locations.trashFolder / "files", error) || fs::is_empty(locations.trashFolder / "files");
    }
    std::vector<JournalBatch> journalBatches() const { return TrashJournal(locations.stateFolder).batches(); }
    static TrashControllerOptions commandLine() {
        TrashControllerOptions options;
        options.frontEnd = QString::fromLatin1(kCommandLineFrontEnd);
        options.undoHistoryFromJournal = true;
        return options;
    }
    static bool samePairs(const std::vector<TrashedPair> &a, const std::vector<TrashedPair> &b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TrashedPair &x, const TrashedPair &y) {
            return x.original == y.original && x.trashed == y.trashed;
        });
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    engine::Locations locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    fs::path prefs, cache, log;
};

TEST_F(JournalFlowTest, WindowBatchesAreJournaledAndItsUndoRemovesThem) {
    ASSERT_EQ(locations.stateFolder, dir.path() / ".local/state/brushwick");
    const auto before = checksum();
    MainViewModel window(locations);
    trash(window, {prefs});
    trash(window, {cache.parent_path(), log});
    auto batches = journalBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].frontEnd, QStringLiteral("window"));
    EXPECT_TRUE(samePairs(batches[0].pairs, window.trash().history()[0]));
    EXPECT_TRUE(samePairs(batches[1].pairs, window.trash().history()[1]));

    // Another window starts with an empty history; the journal is not its history.
    MainViewModel second(locations);
    EXPECT_TRUE(second.trash().history().empty());

    undo(window);
    batches = journalBatches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(samePairs(batches[0].pairs, window.trash().history()[0]));
    // reset() forgets the window's history, not the journal: the command line can still undo it.
    window.reset();
    EXPECT_EQ(journalBatches().size(), 1u);

    TrashController cliTrash(locations, commandLine());
    MainViewModel cli(locations, MainViewModelOptions{.trash = &cliTrash});
    ASSERT_EQ(cli.trash().history().size(), 1u);
    undo(cli);
    EXPECT_EQ(cli.trash().lastUndoReport().restored, 1u);
    EXPECT_TRUE(journalBatches().empty());
    EXPECT_EQ(checksum(), before);
    EXPECT_TRUE(trashIsEmpty());
}

TEST_F(JournalFlowTest, ARolledBackBatchLeavesNothingInTheJournal) {
    const auto before = checksum();
    MainViewModel vm(locations);
    trash(vm, {prefs, dir.path() / "Library/Caches/missing", cache});
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(vm.trash().history().size(), 1u);
    EXPECT_TRUE(journalBatches().empty());
    EXPECT_EQ(checksum(), before);
    EXPECT_TRUE(fs::is_empty(locations.stateFolder)); // no in-progress record left
}

TEST_F(JournalFlowTest, AnUndoKeepsInTheJournalWhatStaysInTheTrash) {
    MainViewModel vm(locations);
    trash(vm, {prefs, cache, log});
    // One old place cannot take its item back: its folder is now a file.
    const auto batch = vm.trash().history().back();
    fs::remove_all(cache.parent_path());
    fixtures::writeText(cache.parent_path(), "a file where the folder was");
    undo(vm);
    EXPECT_EQ(vm.trash().lastUndoReport().restored, 2u);
    EXPECT_TRUE(fs::exists(prefs) && fs::exists(log));
    const auto batches = journalBatches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].pairs.size(), 1u);
    EXPECT_EQ(batches[0].pairs[0].original, cache);
    EXPECT_EQ(batches[0].pairs[0].trashed, batch[1].trashed);
}

TEST_F(JournalFlowTest, AnInterruptedBatchRollsBackAndIsNotJournaled) {
    const auto paths = manyFiles(1500);
    const auto before = checksum();
    MainViewModel vm(locations);
    QSignalSpy done(&vm, &MainViewModel::trashFinished);
    vm.trashFiles(filesAt(paths));
    EXPECT_TRUE(vm.trash().isBusy());
    ASSERT_TRUE(fixtures::waitUntil([&] { return !trashIsEmpty() || done.count() > 0; }));
    vm.trash().interrupt();
    ASSERT_TRUE(fixtures::waitUntil([&] { return done.count() > 0 && !vm.trash().isBusy(); }));
    EXPECT_TRUE(vm.trash().lastTrashReport().interrupted);
    EXPECT_TRUE(vm.trash().lastTrashReport().stranded.empty());
    EXPECT_TRUE(vm.trash().lastTrashReport().failures.empty()); // the items never tried are no failures
    ASSERT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(checksum(), before);
    EXPECT_TRUE(trashIsEmpty());
    EXPECT_TRUE(journalBatches().empty());
}

TEST_F(JournalFlowTest, AStartPutsBackABatchWhoseProcessDied) {
    const auto before = checksum();
    // What a killed process leaves: a record of its moves, the items in the Trash.
    const platform::FreedesktopTrash trash(locations.trashFolder);
    const JournalBatch header{newBatchId(), QDateTime::currentDateTimeUtc(), QStringLiteral("command line"), {}};
    {
        auto record = InProgressBatch::begin(locations.stateFolder, header);
        ASSERT_TRUE(record);
        for (const auto &path : {prefs, cache.parent_path()}) {
            const auto outcome = trash.trash(path, [&](const fs::path &to) { record->note({path, to}); });
            ASSERT_TRUE(outcome.ok());
        }
        // Killed between the note and the move: noted, never moved.
        record->note({log, locations.trashFolder / "files" / "log.txt"});
    }
    ASSERT_NE(checksum(), before);

    MainViewModel vm(locations);
    QSignalSpy notice(&vm.trash(), &TrashController::recoveryNoticeChanged);
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy(); }));
    ASSERT_TRUE(vm.trash().recoveryNotice());
    EXPECT_EQ(*vm.trash().recoveryNotice(),
              QStringLiteral("Put back 2 items from a move to the Trash that was cut short."));
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(checksum(), before);
    EXPECT_TRUE(trashIsEmpty());
    EXPECT_TRUE(fs::is_empty(locations.trashFolder / "info"));
    EXPECT_TRUE(fs::is_empty(locations.stateFolder)); // the record is gone: told once

    // The notice is shown once: the next state replaces it.
    vm.startLeftoverScan();
    EXPECT_FALSE(vm.trash().recoveryNotice());
    MainViewModel again(locations);
    ASSERT_TRUE(fixtures::waitUntil([&] { return !again.trash().isBusy(); }));
    EXPECT_FALSE(again.trash().recoveryNotice());
}

TEST_F(JournalFlowTest, AFinishedBatchWhoseRecordSurvivedIsNotRolledBack) {
    // Killed after the batch went into the journal, before its record was removed.
    MainViewModel first(locations);
    trash(first, {prefs});
    const auto batch = journalBatches().at(0);
    {
        auto record = InProgressBatch::begin(locations.stateFolder, batch);
        ASSERT_TRUE(record);
        record->note(batch.pairs[0]);
    }
    MainViewModel vm(locations);
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy(); }));
    EXPECT_FALSE(vm.trash().recoveryNotice());
    EXPECT_FALSE(fs::exists(prefs));
    EXPECT_EQ(journalBatches().size(), 1u);
    EXPECT_TRUE(InterruptedBatch::claim(locations.stateFolder).empty());
}

TEST_F(JournalFlowTest, TheServiceStopsWhenAskedAndSaysWhatStaysInTheTrash) {
    TrashService service(locations, {});
    const auto await = [](auto future) {
        EXPECT_TRUE(fixtures::waitUntil([&] { return future.isFinished(); }));
        return future.result();
    };
    std::stop_source stopped;
    stopped.request_stop();
    const auto none =
        await(service.trashItems({engine::FileItem::make(prefs, QStringLiteral("p"), engine::FileCategory::other)}, {},
                                 BatchControl{stopped.get_token(), nullptr}));
    EXPECT_TRUE(none.interrupted);
    EXPECT_TRUE(none.trashed.empty() && none.failed.empty());
    EXPECT_TRUE(fs::exists(prefs));

    // A folder, an item inside it (it travels with the folder) and two more.
    const auto folder = cache.parent_path();
    const auto moved =
        await(service.trashItems({engine::FileItem::make(folder, QStringLiteral("f"), engine::FileCategory::other),
                                  engine::FileItem::make(cache, QStringLiteral("a"), engine::FileCategory::other),
                                  engine::FileItem::make(prefs, QStringLiteral("p"), engine::FileCategory::other),
                                  engine::FileItem::make(log, QStringLiteral("l"), engine::FileCategory::other)}));
    ASSERT_EQ(moved.trashed.size(), 4u);
    const auto stoppedRestore = await(service.restoreBatch(moved.trashed, stopped.get_token()));
    EXPECT_TRUE(stoppedRestore.interrupted);
    EXPECT_TRUE(stoppedRestore.restored.empty());
    EXPECT_EQ(stoppedRestore.remaining.size(), 4u);

    fs::remove(moved.trashed[3].trashed); // emptied from the Trash
    const auto outcome = await(service.restoreBatch(moved.trashed));
    EXPECT_FALSE(outcome.interrupted);
    EXPECT_EQ(outcome.restored, (std::vector<std::string>{folder, prefs}));
    ASSERT_EQ(outcome.gone.size(), 1u); // the child came back with its folder: not gone
    EXPECT_EQ(outcome.gone[0].original, log);
    EXPECT_TRUE(outcome.remaining.empty());
    EXPECT_TRUE(fs::exists(cache));
}

} // namespace

// A journal that cannot be written (a file where its folder should be) does
// not stop the batch: the window can still undo it, and says that another
// process cannot.
TEST_F(JournalFlowTest, AJournalThatCannotBeWrittenIsANoticeNotAFailure) {
    fs::create_directories(locations.stateFolder.parent_path());
    { std::ofstream(locations.stateFolder) << "not a folder"; }
    MainViewModel vm(locations);
    QSignalSpy notice(&vm.trash(), &TrashController::journalNoticeChanged);
    trash(vm, {prefs, cache});
    ASSERT_TRUE(vm.state().is<State::Trashed>());
    ASSERT_TRUE(vm.trash().journalNotice());
    EXPECT_TRUE(vm.trash().journalNotice()->contains(QStringLiteral("undo journal could not be written")));
    EXPECT_EQ(notice.count(), 1);
    EXPECT_EQ(vm.trash().history().size(), 1u);

    undo(vm);
    EXPECT_TRUE(fs::exists(prefs));
    EXPECT_TRUE(fs::exists(cache));
    EXPECT_TRUE(vm.trash().history().empty());
    EXPECT_FALSE(vm.trash().journalNotice()) << "the journal never held the batch: there was nothing to update";
}
