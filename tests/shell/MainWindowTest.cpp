// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "app/TrashJournal.h"
#include "platform/FreedesktopTrash.h"
#include "tests/support/FileChecks.h"

#include "shell/WebSite.h"
#include "shell/WindowTitle.h"
#include "tests/support/SampleHome.h"
#include "tests/support/UrlCatcher.h"
#include "views/ContentView.h"
#include "views/DetailAreaView.h"
#include "views/InstalledAppListModel.h"
#include "views/InstalledAppListView.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using app::State;

namespace {
using fixtures::UrlCatcher;

engine::AppInfo appNamed(const QString &name) {
    engine::AppInfo app;
    app.id = QUuid::createUuid();
    app.name = name;
    app.appId = QStringLiteral("com.example.") + name;
    return app;
}
} // namespace

TEST(WindowTitleTest, EveryStateHasItsTitle) {
    const auto app = appNamed(QStringLiteral("Foo Bar"));
    const QString dash = QStringLiteral(" \u2014 ");
    const std::vector<std::pair<State, QString>> cases = {
        {State{State::Idle{}}, QStringLiteral("BRUSHWICK")},
        {State{State::Scanning{app}}, QStringLiteral("BRUSHWICK") + dash + QStringLiteral("SCANNING FOO BAR")},
        {State{State::Scanned{app, {}}}, QStringLiteral("BRUSHWICK") + dash + QStringLiteral("FOO BAR")},
        {State{State::Trashing{}}, QStringLiteral("BRUSHWICK") + dash + QStringLiteral("MOVING TO TRASH")},
        {State{State::Trashed{3}}, QStringLiteral("BRUSHWICK") + dash + QStringLiteral("TRASHED")},
        {State{State::LeftoverScanning{}},
         QStringLiteral("BRUSHWICK") + dash + QStringLiteral("SCANNING FOR LEFTOVERS")},
        {State{State::LeftoverScanned{}}, QStringLiteral("BRUSHWICK") + dash + QStringLiteral("LEFTOVER SCAN")},
        {State{State::Error{QStringLiteral("No files selected")}}, QStringLiteral("BRUSHWICK")},
    };
    for (const auto &[state, title] : cases)
        EXPECT_EQ(shell::windowTitle(state), title) << title.toStdString();
    // Full Unicode upper-casing, whatever the locale.
    EXPECT_EQ(shell::windowTitle(State{State::Scanned{appNamed(QStringLiteral("Maßband"))}}),
              QStringLiteral("BRUSHWICK") + dash + QStringLiteral("MASSBAND"));
    // A line break in a name shows as an escape: the title stays one line.
    EXPECT_EQ(shell::windowTitle(State{State::Scanning{appNamed(QStringLiteral("Two\nLines\u0085"))}}),
              QStringLiteral("BRUSHWICK") + dash + QStringLiteral("SCANNING TWO\\nLINES\\x85"));
}

TEST_F(ShellFixture, WindowIsTheMainOneAndTitledByTheState) {
    auto &shell = makeShell();
    auto &window = shell.window();
    EXPECT_EQ(window.objectName(), QStringLiteral("main"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brushwick"));
    EXPECT_EQ(window.minimumSize(), QSize(720, 480));
    EXPECT_EQ(shell::MainWindow::find(), &window);
    shell.start();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("BRUSHWICK"));

    vm.pickApp(foo());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("BRUSHWICK \u2014 SCANNING FOO BAR"));
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Scanned>(); }));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("BRUSHWICK \u2014 FOO BAR"));
    vm.openAppBundle(dir.path() / "Library");
    EXPECT_TRUE(vm.state().is<State::Error>());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("BRUSHWICK"));
}

TEST_F(ShellFixture, StartFillsTheSidebarAndOneClickScansWithTheProgressPanel) {
    auto &shell = startShell();
    auto *sidebar = shell.window().content()->sidebar();
    QListView *list = sidebar->list();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_EQ(sidebar->findChild<QLabel *>(QStringLiteral("appCount"))->text(), QStringLiteral("2 APPS"));
    QApplication::processEvents();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    auto *detail = shell.window().content()->detailArea();
    EXPECT_EQ(detail->currentPanel()->objectName(), QStringLiteral("scanProgressView"));
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Scanned>(); }));
    EXPECT_EQ(detail->currentPanel()->objectName(), QStringLiteral("scanResultsView"));
}

TEST_F(ShellFixture, MenuCommandsHaveTheirTextsAndShortcuts) {
    startShell();
    struct Item {
        const char *name;
        const char *text;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"about", "About Brushwick", {}},
        {"checkForUpdates", "Check for Updates…", {}},
        {"preferences", "Preferences…", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"scanForLeftoverFiles", "Scan for Leftover Files", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {"refreshAppList", "Refresh App List", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"undoMoveToTrash", "Undo Move to Trash", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"redo", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"cut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"copy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"paste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"selectAll", "Select All", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"minimize", "Minimize", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"zoom", "Zoom", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
        {"help", "Brushwick Help", QKeySequence(Qt::CTRL | Qt::Key_Question)},
    };
    for (const auto &item : items) {
        if (!shell::kUpdateCheckBuilt && item.name == std::string_view("checkForUpdates")) {
            EXPECT_FALSE(action(item.name));
            continue;
        }
        QAction *a = action(item.name);
        ASSERT_TRUE(a) << item.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(item.text)) << item.name;
        EXPECT_EQ(a->shortcut(), item.shortcut) << item.name;
    }
    // Edit's Undo shows the same key as Undo Move to Trash without claiming it twice.
    EXPECT_EQ(action("undo")->text().section(QLatin1Char('\t'), 0, 0), QStringLiteral("Undo"));
    EXPECT_TRUE(action("undo")->shortcut().isEmpty());
    QStringList menus;
    for (QAction *menu : shell->window().menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Brushwick"), QStringLiteral("Edit"), QStringLiteral("Window"),
                                  QStringLiteral("Help")}));
}

TEST_F(ShellFixture, UndoFollowsTheHistoryAndRedoIsNeverEnabled) {
    startShell();
    EXPECT_FALSE(action("undoMoveToTrash")->isEnabled());
    EXPECT_FALSE(action("undo")->isEnabled());
    EXPECT_FALSE(action("redo")->isEnabled());

    const auto files = scanFoo();
    QSignalSpy trashed(&vm, &app::MainViewModel::trashFinished);
    vm.trashTicked();
    ASSERT_TRUE(fixtures::waitUntil([&] { return trashed.count() > 0; }));
    ASSERT_EQ(vm.trash().history().size(), 1u);
    EXPECT_TRUE(action("undoMoveToTrash")->isEnabled());
    EXPECT_TRUE(action("undo")->isEnabled());
    EXPECT_FALSE(action("redo")->isEnabled());

    QSignalSpy undone(&vm, &app::MainViewModel::undoFinished);
    action("undo")->trigger();
    ASSERT_TRUE(fixtures::waitUntil([&] { return undone.count() > 0; }));
    EXPECT_TRUE(vm.trash().history().empty());
    EXPECT_FALSE(action("undoMoveToTrash")->isEnabled());
    EXPECT_FALSE(action("undo")->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(fooPath));
}

TEST_F(ShellFixture, LeftoverScanCommandsAreOffDuringEitherScan) {
    auto &shell = startShell();
    auto *toolbarLeftovers = shell.window().content()->findChild<QAction *>(QStringLiteral("scanLeftovers"));
    ASSERT_TRUE(toolbarLeftovers);
    const auto enabled = [&] {
        EXPECT_EQ(action("scanForLeftoverFiles")->isEnabled(), toolbarLeftovers->isEnabled());
        return toolbarLeftovers->isEnabled();
    };
    EXPECT_TRUE(enabled());
    vm.pickApp(foo());
    EXPECT_FALSE(enabled());
    ASSERT_TRUE(waitForState([](const State &s) { return s.is<State::Scanned>(); }));
    EXPECT_TRUE(enabled());
    action("scanForLeftoverFiles")->trigger();
    EXPECT_TRUE(vm.state().is<State::LeftoverScanning>());
    EXPECT_FALSE(enabled());
    ASSERT_TRUE(waitForState([](const State &s) { return !s.is<State::LeftoverScanning>(); }));
    EXPECT_TRUE(enabled());
}

TEST_F(ShellFixture, SelectAllTicksTheShownResultsAndDoesNothingElsewhere) {
    startShell();
    action("selectAll")->trigger();
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
    const auto files = scanFoo();
    vm.resultsModel().untickAll();
    action("selectAll")->trigger();
    EXPECT_EQ(vm.resultsModel().tickedCount(), int(engine::allItems(files).size()));
}

TEST_F(ShellFixture, ToolbarHasItsThreeCommands) {
    auto &shell = startShell();
    QToolBar *toolBar = shell.window().content()->toolBar();
    struct Tool {
        const char *name;
        const char *text;
        const char *help;
    };
    const Tool tools[] = {
        {"showExclusions", "Exclusions", "Paths and patterns to skip during scans"},
        {"scanLeftovers", "Scan Leftovers", "Scan for leftover files from deleted apps"},
        {"refresh", "Refresh", "Refresh installed apps list"},
    };
    QStringList order;
    for (QAction *a : toolBar->actions()) {
        if (!a->objectName().isEmpty())
            order << a->objectName();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("showExclusions"), QStringLiteral("scanLeftovers"),
                                  QStringLiteral("refresh")}));
    for (const auto &tool : tools) {
        auto *a = toolBar->findChild<QAction *>(QString::fromLatin1(tool.name));
        if (!a)
            a = shell.window().content()->findChild<QAction *>(QString::fromLatin1(tool.name));
        ASSERT_TRUE(a) << tool.name;
        EXPECT_EQ(a->text(), QString::fromLatin1(tool.text));
        EXPECT_EQ(a->toolTip(), QString::fromLatin1(tool.help));
        EXPECT_FALSE(a->icon().isNull());
    }
    QSignalSpy shown(&vm, &app::MainViewModel::showExclusionsChanged);
    shell.window().content()->findChild<QAction *>(QStringLiteral("showExclusions"))->trigger();
    shell.window().content()->findChild<QAction *>(QStringLiteral("showExclusions"))->trigger();
    EXPECT_TRUE(vm.showExclusions());
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(ShellFixture, HelpOpensTheSupportPage) {
    startShell();
    UrlCatcher catcher(shell::supportPage().scheme());
    action("help")->trigger();
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], shell::supportPage());
    EXPECT_EQ(catcher.urls[0].path(), QStringLiteral("/brushwick/support"));
}

TEST_F(ShellFixture, OnboardingIsRequestedOnTheFirstLaunchOnly) {
    EXPECT_TRUE(makeShell().showOnboarding());
    EXPECT_FALSE(settings.contains(QStringLiteral("hasLaunched")));
    shell->start();
    EXPECT_TRUE(settings.value(QStringLiteral("hasLaunched")).toBool());
    EXPECT_FALSE(makeShell().showOnboarding());
    settings.remove(QStringLiteral("hasLaunched"));
    EXPECT_TRUE(makeShell().showOnboarding());
}

TEST_F(ShellFixture, AddingABundleToAnApplicationFolderRefreshesTheList) {
    startShell();
    ASSERT_EQ(vm.installedApps().size(), 2u);
    home.bundle("Applications/Newcomer.app", {.identifier = "com.new.comer", .displayName = "Newcomer"});
    EXPECT_TRUE(fixtures::waitUntil([&] { return vm.installedApps().size() == 3; }, 10000));
    std::filesystem::remove_all(fooPath);
    EXPECT_TRUE(fixtures::waitUntil([&] { return vm.installedApps().size() == 2; }, 10000));
}

TEST_F(ShellFixture, AnApplicationFolderCreatedLaterIsWatchedToo) {
    std::filesystem::remove_all(dir.path() / "SystemApplications");
    startShell();
    ASSERT_EQ(vm.installedApps().size(), 2u);
    home.bundle("SystemApplications/Late.app", {.identifier = "com.late.app", .displayName = "Late"});
    EXPECT_TRUE(fixtures::waitUntil([&] { return vm.installedApps().size() == 3; }, 10000));
    home.bundle("SystemApplications/Later.app", {.identifier = "com.later.app", .displayName = "Later"});
    EXPECT_TRUE(fixtures::waitUntil([&] { return vm.installedApps().size() == 4; }, 10000));
}

// The original first test of the window, kept on the themed one: picking an
// application of the sample home shows its results ticked, and BACK returns to
// the start panel with its statistics.
TEST(MainWindowTest, PickingAnAppShowsItsResultsTicked) {
    fixtures::TempDir dir;
    fixtures::makeSampleHome(dir.path());
    QSettings settings(QString::fromStdString((dir.path() / "settings.ini").native()), QSettings::IniFormat);
    auto stats = app::AppStats::load();
    app::MainViewModel vm(engine::Locations::forHome(dir.path(), dir.path() / "no-system-apps"),
                          app::MainViewModelOptions{.stats = stats.get()});
    shell::AppShell shell(vm, *stats, settings, {.services = {}, .watchPortal = false});
    shell.start();
    auto *list = shell.window().content()->sidebar()->list();
    ASSERT_GT(list->model()->rowCount(), 5);

    emit list->clicked(list->model()->index(0, 0));
    auto *results = shell.window()
                        .findChild<QWidget *>(QStringLiteral("scanResultsView"))
                        ->findChild<QListView *>(QStringLiteral("resultsList"));
    ASSERT_TRUE(fixtures::waitUntil([&] { return results->isVisible() && results->model()->rowCount() > 1; }));
    const QModelIndex firstRow = results->model()->index(1, 0); // below the first category's header
    EXPECT_EQ(firstRow.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_TRUE(
        shell.window().findChild<QLabel *>(QStringLiteral("selectedOf"))->text().contains(QStringLiteral("SELECTED")));

    shell.window().findChild<QAbstractButton *>(QStringLiteral("backButton"))->click();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_TRUE(shell.window().findChild<QWidget *>(QStringLiteral("statisticsCard"))->isVisible());
}

// Closing the window during a batch stops it and waits for the roll-back,
// with the trashing panel up; a second close request changes nothing more.
TEST_F(ShellFixture, ClosingDuringABatchWaitsForTheRollBack) {
    engine::GroupedResults files;
    for (int i = 0; i < 3000; ++i) {
        const auto path = home.file("Library/Caches/many/f" + std::to_string(i), 16);
        files[engine::FileCategory::caches].push_back(
            engine::FileItem::make(path, QString::number(i), engine::FileCategory::caches));
    }
    const auto before = fixtures::treeChecksum(dir.path() / "Library");
    auto &shell = startShell();
    auto &window = shell.window();
    vm.trashFiles(files);
    const auto trashFiles = locations.trashFolder / "files";
    ASSERT_TRUE(fixtures::waitUntil([&] {
        std::error_code error;
        return !std::filesystem::is_empty(trashFiles, error) && !error;
    }));
    ASSERT_TRUE(vm.trash().isBusy());

    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.content()->detailArea()->currentPanel()->objectName(), QStringLiteral("trashingPanel"));
    EXPECT_FALSE(window.close());
    ASSERT_TRUE(fixtures::waitUntil([&] { return !window.isVisible(); }));
    EXPECT_FALSE(vm.trash().isBusy());
    EXPECT_EQ(fixtures::treeChecksum(dir.path() / "Library"), before);
    EXPECT_TRUE(std::filesystem::is_empty(trashFiles));
}

// A batch cut short by a dead process is put back at the next start, and the
// window says so once, in the start panel's place.
TEST_F(ShellFixture, ABatchCutShortIsPutBackAndToldOnceAtStart) {
    const auto file = home.file("Library/Caches/left/behind", 4);
    {
        auto record = app::InProgressBatch::begin(
            locations.stateFolder, {app::newBatchId(), QDateTime::currentDateTimeUtc(), QStringLiteral("window"), {}});
        ASSERT_TRUE(record);
        const platform::FreedesktopTrash trash(locations.trashFolder);
        ASSERT_TRUE(trash.trash(file, [&](const std::filesystem::path &to) { record->note({file, to}); }).ok());
    }
    app::MainViewModel restarted{locations, app::MainViewModelOptions{.stats = stats.get()}};
    shell::AppShell second(restarted, *stats, settings, {.services = {}, .watchPortal = false});
    second.start();
    auto *detail = second.window().content()->detailArea();
    ASSERT_TRUE(
        fixtures::waitUntil([&] { return detail->currentPanel()->objectName() == QStringLiteral("errorPanel"); }));
    bool told = false;
    for (const QLabel *label : detail->currentPanel()->findChildren<QLabel *>())
        told = told || label->text().contains(QStringLiteral("Put back 1 item"), Qt::CaseInsensitive);
    EXPECT_TRUE(told);
    EXPECT_TRUE(std::filesystem::exists(file));
    second.window().findChild<QAbstractButton *>(QStringLiteral("errorOk"))->click();
    EXPECT_EQ(detail->currentPanel()->objectName(), QStringLiteral("idlePanel"));
}

TEST_F(ShellFixture, TabGoesThroughTheToolbarTheSidebarAndThenTheDetailArea) {
    settings.setValue(QStringLiteral("hasLaunched"), true);
    auto &shell = startShell();
    QApplication::setActiveWindow(&shell.window());
    QToolBar *toolBar = shell.window().content()->toolBar();
    QWidget *first = toolBar->widgetForAction(toolBar->findChild<QAction *>(QStringLiteral("showExclusions")));
    if (!first)
        first =
            toolBar->widgetForAction(shell.window().content()->findChild<QAction *>(QStringLiteral("showExclusions")));
    ASSERT_TRUE(first);
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << i;
        auto *tool = qobject_cast<QToolButton *>(focus);
        visited << (tool && tool->defaultAction() ? tool->defaultAction()->objectName() : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"showExclusions", "scanLeftovers", "refresh", "appSearch", "appList",
                                    "sidebarRefreshButton", "dropZone", "scanForLeftoverFiles"}));
    // Ctrl+F finds an app from anywhere in the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("appSearch"));
    // With text typed the clear button shows, and Tab still goes on to the list.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("appList"));
}

TEST_F(ShellFixture, InTheWindowTheResultsHeaderButtonsComeBeforeTheSearchAndTheFooter) {
    settings.setValue(QStringLiteral("hasLaunched"), true);
    auto &shell = startShell();
    QApplication::setActiveWindow(&shell.window());
    scanFoo();
    auto *deepScan = shell.window().findChild<QWidget *>(QStringLiteral("deepScanButton"));
    ASSERT_TRUE(deepScan && deepScan->isVisible());
    deepScan->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << i;
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"deepScanButton", "exportButton", "backButton", "fileSearch", "resultsList",
                                    "selectAllButton", "moveToTrashButton", "showExclusionsButton"}))
        << "then the toolbar's first button";
}
