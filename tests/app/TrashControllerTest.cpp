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
