#include "app/MainViewModel.h"
#include "shell/MainWindow.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/SampleHome.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace app;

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
