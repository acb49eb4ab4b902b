// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"
#include "tests/support/LinuxSystem.h"

#include "views/AppIconLoader.h"
#include "views/InstalledAppListModel.h"
#include "views/InstalledAppListView.h"
#include "views/RetroButton.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>

using views::InstalledAppListModel;
using views::InstalledAppListView;

class InstalledAppListViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        vm.refreshInstalledApps();
        view = std::make_unique<InstalledAppListView>(
            vm, [this](const std::filesystem::path &path) { revealed.push_back(path); });
        // Every refresh, search and icon arrival below is checked against the model contract.
        tester = std::make_unique<QAbstractItemModelTester>(&view->model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        view->resize(280, 600);
        view->show();
        QApplication::processEvents();
    }

    QStringList rowNames() const {
        QStringList names;
        const auto &model = view->model();
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row), InstalledAppListModel::NameRole).toString();
        return names;
    }
    template <class T> T *child(const char *name) const { return view->findChild<T *>(QString::fromLatin1(name)); }
    void clickRow(int row) {
        QListView *list = view->list();
        const QRect rect = list->visualRect(view->model().index(row));
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    std::unique_ptr<InstalledAppListView> view;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::vector<std::filesystem::path> revealed;
};

TEST_F(InstalledAppListViewTest, ListsEveryApplicationInCapitalsWithTheCountOfAll) {
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("FOO BAR"), QStringLiteral("QUILL"), QStringLiteral("ZETA")}));
    EXPECT_EQ(child<QLabel>("appCount")->text(), QStringLiteral("3 APPS"));
    EXPECT_TRUE(view->list()->isVisible());
    EXPECT_FALSE(child<QLabel>("noAppsFound")->isVisible());
    EXPECT_EQ(child<QLineEdit>("appSearch")->placeholderText(), QStringLiteral("SEARCH..."));
}

TEST_F(InstalledAppListViewTest, SearchFiltersRowsAndTheClearButtonEmptiesIt) {
    auto *search = child<QLineEdit>("appSearch");
    auto *clear = child<views::RetroButton>("clearSearch");
    EXPECT_FALSE(clear->isVisible());

    QTest::keyClicks(search, QStringLiteral("qu"));
    EXPECT_EQ(vm.searchQuery(), QStringLiteral("qu"));
    EXPECT_EQ(rowNames(), QStringList{QStringLiteral("QUILL")});
    EXPECT_TRUE(clear->isVisible());

    clear->click();
    EXPECT_EQ(vm.searchQuery(), QString());
    EXPECT_EQ(search->text(), QString());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(rowNames().size(), 3);
}

TEST_F(InstalledAppListViewTest, NoMatchShowsNoAppsFoundWhileTheFooterCountsAll) {
    vm.setSearchQuery(QStringLiteral("nothing like it"));
    EXPECT_EQ(view->model().rowCount(), 0);
    auto *empty = child<QLabel>("noAppsFound");
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), QStringLiteral("NO APPS FOUND"));
    EXPECT_FALSE(view->list()->isVisible());
    EXPECT_EQ(child<QLabel>("appCount")->text(), QStringLiteral("3 APPS"));
    // The search box shows what the view model holds.
    EXPECT_EQ(child<QLineEdit>("appSearch")->text(), QStringLiteral("nothing like it"));
}

TEST_F(InstalledAppListViewTest, OneClickOnARowScansItsApplicationAndMarksTheRow) {
    clickRow(1);
    ASSERT_TRUE(vm.state().is<app::State::Scanning>());
    EXPECT_EQ(vm.state().as<app::State::Scanning>()->app.name, QStringLiteral("Quill"));
    const auto &model = view->model();
    EXPECT_TRUE(model.data(model.index(1), InstalledAppListModel::SelectedRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), InstalledAppListModel::SelectedRole).toBool());
    // A second click on the picked application goes back to the start.
    clickRow(1);
    EXPECT_TRUE(vm.state().is<app::State::Idle>());
    EXPECT_FALSE(model.data(model.index(1), InstalledAppListModel::SelectedRole).toBool());
}

TEST_F(InstalledAppListViewTest, RowsShowVersionAndLastUseAndNoSeparatorAfterTheLast) {
    const auto &model = view->model();
    EXPECT_EQ(model.data(model.index(0), InstalledAppListModel::VersionRole).toString(), QStringLiteral("2.1"));
    EXPECT_FALSE(model.data(model.index(1), InstalledAppListModel::VersionRole).isValid());
    // A bundle without an icon of its own gets the generic one from the catalogue.
    EXPECT_EQ(model.data(model.index(0), InstalledAppListModel::IconRole).value<QPixmap>().deviceIndependentSize(),
              QSizeF(44, 44));
    EXPECT_FALSE(model.data(model.index(1), InstalledAppListModel::LastRowRole).toBool());
    EXPECT_TRUE(model.data(model.index(2), InstalledAppListModel::LastRowRole).toBool());
    // A row is the icon's height plus its padding and a separator, except the last.
    const QStyleOptionViewItem option;
    const auto *delegate = view->list()->itemDelegate();
    EXPECT_EQ(delegate->sizeHint(option, model.index(1)).height(), 44 + 16 + 1);
    EXPECT_EQ(delegate->sizeHint(option, model.index(2)).height(), 44 + 16);
}

TEST(InstalledAppListModelTest, LastUsedTextIsNeverOrTheRelativeDateInCapitals) {
    const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-16T12:00:00Z"), Qt::ISODate);
    EXPECT_EQ(InstalledAppListModel::lastUsedText(std::nullopt, now), QStringLiteral("NEVER"));
    EXPECT_EQ(InstalledAppListModel::lastUsedText(now.addDays(-2), now), QStringLiteral("2 DAYS AGO"));
    EXPECT_EQ(InstalledAppListModel::lastUsedText(now.addSecs(-5 * 60), now), QStringLiteral("5 MIN. AGO"));
}

TEST_F(InstalledAppListViewTest, CopiesOfOneBundleIdentifierAreMarkedTogether) {
    home.bundle("Applications/Foo Bar Copy.app", {.identifier = "com.foo.bar", .displayName = "Foo Bar Copy"});
    vm.refreshInstalledApps();
    vm.pickApp(foo());
    const auto &model = view->model();
    int marked = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        marked += model.data(model.index(row), InstalledAppListModel::SelectedRole).toBool() ? 1 : 0;
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(child<QLabel>("appCount")->text(), QStringLiteral("4 APPS"));
}

TEST_F(InstalledAppListViewTest, ContextMenuRevealsAndCopiesTheRowsBundle) {
    QMenu *menu = view->contextMenuFor(0);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Show in Finder"), QStringLiteral("-"), QStringLiteral("Copy Path"),
                                  QStringLiteral("Copy Bundle ID")}));

    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    menu->findChild<QAction *>(QStringLiteral("copyPath"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(fooPath.native()));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().endsWith(QLatin1Char('/')));

    view->contextMenuFor(2);
    menu->findChild<QAction *>(QStringLiteral("copyBundleId"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("com.zeta.app"));

    view->contextMenuFor(0);
    menu->findChild<QAction *>(QStringLiteral("showInFinder"))->trigger();
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], fooPath);
}

TEST_F(InstalledAppListViewTest, RefreshRebuildsTheListWithTheSameNames) {
    const auto before = vm.installedApps();
    QSignalSpy reset(&view->model(), &QAbstractItemModel::modelReset);
    view->findChild<QAction *>(QStringLiteral("sidebarRefresh"))->trigger();
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(vm.installedApps().size(), before.size());
    EXPECT_NE(vm.installedApps()[0].id, before[0].id);
    EXPECT_EQ(rowNames().size(), 3);
}

TEST_F(ViewFixture, RowsComeFirstAndTheirIconsAfter) {
    app::MainViewModel quick(locations, app::MainViewModelOptions{.stats = stats.get(), .installedAppIcons = false});
    quick.refreshInstalledApps();
    views::AppIconLoader loader;
    InstalledAppListView view(
        quick, [](const std::filesystem::path &) {}, &loader);
    const auto &model = view.model();
    ASSERT_EQ(model.rowCount(), 3);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Asking is what starts a read; the room for the icon is kept meanwhile.
    EXPECT_TRUE(model.data(model.index(0), InstalledAppListModel::IconSpaceRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), InstalledAppListModel::IconRole).isValid());
    EXPECT_TRUE(loader.isPending(fooPath));
    ASSERT_TRUE(fixtures::waitUntil([&] { return !loader.isPending(fooPath); }));
    QApplication::processEvents();
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>().row(), 0);
    const QPixmap icon = model.data(model.index(0), InstalledAppListModel::IconRole).value<QPixmap>();
    EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(44, 44));
    // The bundle's own icon (red), not the generic one.
    EXPECT_GT(icon.toImage().pixelColor(icon.width() / 2, icon.height() / 2).red(), 150);
    // The others are read only once asked for.
    EXPECT_FALSE(loader.isPending(dir.path() / "Applications/Quill.app"));
}

TEST_F(InstalledAppListViewTest, ARowShowsControlCharactersInANameAsEscapes) {
    home.bundle("Applications/Tab.app", {.identifier = "com.tab.app", .displayName = QStringLiteral("Tab\tName\n")});
    vm.refreshInstalledApps();
    ASSERT_TRUE(fixtures::waitUntil([&] { return view->model().rowCount() == 4; }));
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("FOO BAR"), QStringLiteral("QUILL"),
                                       QStringLiteral("TAB\\tNAME\\n"), QStringLiteral("ZETA")}));
    const auto &model = view->model();
    EXPECT_EQ(model.data(model.index(2), Qt::DisplayRole).toString(), QStringLiteral("Tab\\tName\\n"));
}

TEST_F(InstalledAppListViewTest, ReturnInTheSearchOpensTheOneMatchOrTheMarkedRow) {
    auto *search = child<QLineEdit>("appSearch");
    QTest::keyClicks(search, QStringLiteral("qu"));
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_TRUE(vm.state().is<app::State::Scanning>());
    EXPECT_EQ(vm.state().as<app::State::Scanning>()->app.name, QStringLiteral("Quill"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(vm.state().is<app::State::Scanning>()) << "the app on show stays";
    EXPECT_EQ(child<QLabel>("appCount")->text(), QStringLiteral("3 APPS")) << "the macOS layout counts all";

    // Several matches: the row the keyboard marked, else nothing.
    search->clear();
    vm.cancelScan();
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(vm.state().is<app::State::Idle>());
    view->list()->setCurrentIndex(view->model().index(2));
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_TRUE(vm.state().is<app::State::Scanning>());
    EXPECT_EQ(vm.state().as<app::State::Scanning>()->app.name, QStringLiteral("Zeta"));
}

// The Linux layout's footer counts what the search shows.
TEST(InstalledAppListLinuxTest, TheFooterCountsTheAppsTheSearchShows) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("tiny.desktop", "Type=Application\nName=Tiny\nExec=tiny\n");
    sys.systemEntry("mousepad.desktop", "Type=Application\nName=Mousepad\nExec=mousepad %U\n");
    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    InstalledAppListView view(vm, [](const std::filesystem::path &) {});
    view.show();
    auto *count = view.findChild<QLabel *>(QStringLiteral("appCount"));
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"", "2 APPS"}, {"tin", "1 OF 2 APPS"}, {"zzz", "0 OF 2 APPS"}, {"p", "1 OF 2 APPS"}};
    for (const auto &[query, text] : cases) {
        vm.setSearchQuery(QString::fromLatin1(query));
        EXPECT_EQ(count->text(), QString::fromLatin1(text)) << query;
    }
    EXPECT_EQ(InstalledAppListView::footerText(1, 1, false), QStringLiteral("1 APP"));
    EXPECT_EQ(InstalledAppListView::footerText(1, 1, true), QStringLiteral("1 OF 1 APP"));
}
