// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrashController.h"
#include "app/AppStats.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>

using namespace app;
namespace fs = std::filesystem;

// The controller on its own, as the uninstaller uses it: each batch and each
// undo answers its own caller with the batch's id, and a batch is put back
// by id only while it is the newest.
class TrashControllerTest : public ::testing::Test {
protected:
    std::vector<engine::FileItem> itemsAt(const std::vector<fs::path> &paths) {
        std::vector<engine::FileItem> items;
        for (const auto &path : paths)
            items.push_back(engine::FileItem::make(path, QString::fromStdString(path.filename().native()),
                                                   engine::FileCategory::other));
        return items;
    }
    TrashOutcome trash(const std::vector<fs::path> &paths) {
        std::optional<TrashOutcome> outcome;
        controller.trash(itemsAt(paths), [&](const TrashOutcome &done) { outcome = done; });
        EXPECT_TRUE(fixtures::waitUntil([&] { return outcome && !controller.isBusy(); }));
        return outcome.value_or(TrashOutcome{});
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    std::unique_ptr<AppStats> stats = AppStats::load();
    engine::Locations locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    TrashController controller{locations, TrashControllerOptions{.stats = stats.get()}};
};

TEST_F(TrashControllerTest, EachBatchAnswersItsCallerWithItsId) {
    ASSERT_TRUE(fixtures::waitUntil([&] { return !controller.isBusy(); }));
    QSignalSpy finished(&controller, &TrashController::batchFinished);
    const auto a = home.file("Documents/a.txt", 3);
    const TrashOutcome first = trash({a});
    ASSERT_TRUE(first.ok()) << first.error.value_or(QString()).toStdString();
    EXPECT_EQ(first.count, 1);
    EXPECT_FALSE(fs::exists(a));
    ASSERT_EQ(controller.history().size(), 1u);
    EXPECT_EQ(controller.history().peek()->id, first.batchId);
    EXPECT_EQ(finished.count(), 1);

    const TrashOutcome missing = trash({dir.path() / "Documents/never-there"});
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.batchId, first.batchId);
}

TEST_F(TrashControllerTest, ABatchIsPutBackByIdOnlyWhileItIsTheNewest) {
    const auto a = home.file("Documents/a.txt", 3);
    const auto b = home.file("Documents/b.txt", 4);
    const TrashOutcome older = trash({a});
    const TrashOutcome newer = trash({b});
    ASSERT_TRUE(older.ok() && newer.ok());

    // A later batch came after it: it stays in the Trash, nothing runs.
    EXPECT_FALSE(controller.undoBatch(older.batchId, [](const UndoOutcome &) { FAIL() << "must not run"; }));
    EXPECT_FALSE(controller.isBusy());
    EXPECT_FALSE(fs::exists(a));

    std::optional<UndoOutcome> back;
    ASSERT_TRUE(controller.undoBatch(newer.batchId, [&](const UndoOutcome &done) { back = done; }));
    ASSERT_TRUE(fixtures::waitUntil([&] { return back && !controller.isBusy(); }));
    EXPECT_EQ(back->batchId, newer.batchId);
    EXPECT_TRUE(back->ok());
    EXPECT_TRUE(back->complete);
    EXPECT_TRUE(fs::exists(b));
    EXPECT_FALSE(fs::exists(a));
    ASSERT_EQ(controller.history().size(), 1u);
    EXPECT_EQ(controller.history().peek()->id, older.batchId);
}

// What an undo puts back was not recovered after all: the totals, stored
// ones too, lose what came back and never go below zero.
TEST_F(TrashControllerTest, AnUndoTakesWhatItPutBackOffTheTotals) {
    struct Case {
        const char *name;
        bool oneGoneFromTheTrash; // emptied from the Trash before the undo
        qint64 itemsBefore, bytesBefore;
        qint64 itemsAfter, bytesAfter;
    };
    // A 5-byte file and a folder holding 3000 bytes: 2 items, 3005 bytes.
    const std::vector<Case> cases = {
        {"all back", false, 7, 1000, 7, 1000},
        {"one gone", true, 7, 1000, 8, 4000},
        {"totals older than the move", false, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = home.file(std::string("Documents/") + c.name + "/a.txt", 5);
        const auto folder = home.file(std::string("Documents/") + c.name + "/box/b.bin", 3000).parent_path();
        stats->setTotalItemsTrashed(c.itemsBefore);
        stats->setTotalBytesRecovered(c.bytesBefore);
        ASSERT_TRUE(trash({file, folder}).ok());
        EXPECT_EQ(stats->totalItemsTrashed(), c.itemsBefore + 2);
        EXPECT_EQ(stats->totalBytesRecovered(), c.bytesBefore + 3005);
        if (c.itemsBefore == 0) {
            // Reset meanwhile (an older store, another process): the undo finds less than it took.
            stats->setTotalItemsTrashed(1);
            stats->setTotalBytesRecovered(5);
        }
        if (c.oneGoneFromTheTrash)
            fs::remove_all(controller.history().back().back().trashed);

        std::optional<UndoOutcome> back;
        controller.undoLast([&](const UndoOutcome &done) { back = done; });
        ASSERT_TRUE(fixtures::waitUntil([&] { return back && !controller.isBusy(); }));
        EXPECT_TRUE(back->ok());
        EXPECT_EQ(stats->totalItemsTrashed(), c.itemsAfter);
        EXPECT_EQ(stats->totalBytesRecovered(), c.bytesAfter);
        const auto stored = AppStats::load();
        EXPECT_EQ(stored->totalItemsTrashed(), c.itemsAfter);
        EXPECT_EQ(stored->totalBytesRecovered(), c.bytesAfter);
    }
}

// A batch called off (an uninstall stopped before its package went) put
// everything back: it counts nothing.
TEST_F(TrashControllerTest, ABatchCalledOffCountsNothing) {
    ASSERT_TRUE(fixtures::waitUntil([&] { return !controller.isBusy(); }));
    stats->setTotalItemsTrashed(3);
    stats->setTotalBytesRecovered(30);
    const auto a = home.file("Documents/a.txt", 5);
    std::optional<TrashOutcome> outcome;
    controller.trash(itemsAt({a}), [&](const TrashOutcome &done) { outcome = done; });
    controller.interrupt();
    ASSERT_TRUE(fixtures::waitUntil([&] { return outcome && !controller.isBusy(); }));
    EXPECT_TRUE(outcome->interrupted);
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(stats->totalItemsTrashed(), 3);
    EXPECT_EQ(stats->totalBytesRecovered(), 30);
}
