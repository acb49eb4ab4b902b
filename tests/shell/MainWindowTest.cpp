#include "app/MainViewModel.h"
#include "app/TrashJournal.h"
#include "platform/FreedesktopTrash.h"
#include "shell/MainWindow.h"
#include "tests/support/FileChecks.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/SampleHome.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace app;
namespace fs = std::filesystem;

TEST(MainWindowTest, PickingAnAppShowsItsResultsTicked) {
    fixtures::TempDir dir;
    fixtures::makeSampleHome(dir.path());
    MainViewModel vm(engine::Locations::forHome(dir.path(), dir.path() / "no-system-apps"));
    shell::MainWindow window(vm);
    window.show();
    vm.refreshInstalledApps();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("appList"));
    ASSERT_TRUE(list);
    ASSERT_GT(list->count(), 5);

    emit list->itemActivated(list->item(0));
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("results"));
    ASSERT_TRUE(fixtures::waitUntil([&] { return tree->isVisible() && tree->topLevelItemCount() > 0; }));
    const auto *firstRow = tree->topLevelItem(0)->child(0);
    ASSERT_TRUE(firstRow);
    EXPECT_EQ(firstRow->checkState(0), Qt::Checked);
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("resultsSummary"))->text().contains(QStringLiteral("SELECTED")));

    if (const char *shot = std::getenv("BRUSHWICK_SCREENSHOT"))
        window.grab().save(QString::fromLocal8Bit(shot));

    window.findChild<QPushButton *>(QStringLiteral("back"))->click();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("stats"))->isVisible());
}

TEST(MainWindowTest, ClosingDuringABatchWaitsForTheRollBack) {
    fixtures::TempDir dir;
    fixtures::HomeBuilder home(dir.path());
    engine::GroupedResults files;
    for (int i = 0; i < 3000; ++i) {
        const auto path = home.file("Library/Caches/many/f" + std::to_string(i), 16);
        files[engine::FileCategory::caches].push_back(
            engine::FileItem::make(path, QString::number(i), engine::FileCategory::caches));
    }
    const auto before = fixtures::treeChecksum(dir.path() / "Library");
    const auto locations = engine::Locations::forHome(dir.path(), dir.path() / "no-system-apps");
    MainViewModel vm(locations);
    shell::MainWindow window(vm);
    window.show();
    vm.selectAll(files);
    vm.trashSelectedFiles(files);
    const auto trashFiles = locations.trashFolder / "files";
    ASSERT_TRUE(fixtures::waitUntil([&] {
        std::error_code error;
        return !fs::is_empty(trashFiles, error) && !error;
    }));
    ASSERT_TRUE(vm.isTrashBusy());

    EXPECT_FALSE(window.close()); // waits for the roll-back
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("progressDetail"))->isVisible());
    EXPECT_FALSE(window.close()); // a second request changes nothing more
    ASSERT_TRUE(fixtures::waitUntil([&] { return !window.isVisible(); }));
    EXPECT_FALSE(vm.isTrashBusy());
    EXPECT_EQ(fixtures::treeChecksum(dir.path() / "Library"), before);
    EXPECT_TRUE(fs::is_empty(trashFiles));
}

TEST(MainWindowTest, ABatchCutShortIsPutBackAndToldOnceAtStart) {
    fixtures::TempDir dir;
    fixtures::HomeBuilder home(dir.path());
    const auto file = home.file("Library/Caches/left/behind", 4);
    const auto locations = engine::Locations::forHome(dir.path(), dir.path() / "no-system-apps");
    {
        // What a killed process leaves: its record, and the item in the Trash.
        auto record = InProgressBatch::begin(
            locations.stateFolder, {newBatchId(), QDateTime::currentDateTimeUtc(), QStringLiteral("window"), {}});
        ASSERT_TRUE(record);
        const platform::FreedesktopTrash trash(locations.trashFolder);
        ASSERT_TRUE(trash.trash(file, [&](const fs::path &to) { record->note({file, to}); }).ok());
    }
    MainViewModel vm(locations);
    shell::MainWindow window(vm);
    window.show();
    auto *message = window.findChild<QLabel *>(QStringLiteral("message"));
    ASSERT_TRUE(fixtures::waitUntil([&] { return message->isVisible(); }));
    EXPECT_EQ(message->text(), QStringLiteral("Put back 1 item from a move to the Trash that was cut short."));
    EXPECT_TRUE(fs::exists(file));
    window.findChild<QPushButton *>(QStringLiteral("done"))->click();
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("stats"))->isVisible());
}
