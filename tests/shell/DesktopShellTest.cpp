// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop application of either home layout: its menus and
// keys, the words of its categories, its contrast, its accessible names and
// whether it offers the update check.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "engine/ExclusionStorage.h"
#include "platform/Translations.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "shell/SystemColorScheme.h"
#include "shell/UpdateAlert.h"
#include "style/Theme.h"
#include "tests/shell/TestShellOptions.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"
#include "tests/support/ViewModelWaits.h"
#include "views/AboutView.h"
#include "views/ContentView.h"
#include "views/ExclusionEditor.h"
#include "views/ExclusionListView.h"
#include "views/GeneralTab.h"
#include "views/PreferencesView.h"
#include "views/ResultsView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <memory>

using engine::Layout;

namespace {

// A home of the given layout with one app whose files lie in four of its
// folders, and the shell over it.
class DesktopShell {
public:
    // Builds from the bottom up: files on disk, then the locations, the view model over them, the
    // settings and last the shell. Each step reads what the one before it left, so new files for
    // the app belong before the view model is made. Failures in here are EXPECTs, because gtest's
    // ASSERT macros return from the function and cannot be used in a constructor.
    explicit DesktopShell(Layout layout, bool updateCheck = shell::kUpdateCheckBuilt) {
        if (layout == Layout::linuxDesktop) {
            sys = std::make_unique<fixtures::LinuxSystem>(dir.path() / "linux");
            sys->userEntry("quill.desktop", "Type=Application\nName=Quill\nExec=quill\n");
            sys->file(sys->config() / "quill/settings.ini");
            sys->file(sys->data() / "quill/notes.db");
            sys->file(sys->cache() / "quill/thumbs");
            sys->file(sys->state() / "quill/session");
            locations = sys->locations();
        } else {
            // The macOS layout gets a system applications folder inside the temporary directory as
            // well, so both roots handed to forHome lie within the fixture. The preferences file
            // carries the bundle's identifier as its name.
            fixtures::HomeBuilder home(dir.path());
            home.withLibraryFolders();
            std::filesystem::create_directories(dir.path() / "SystemApplications");
            home.bundle("Applications/Quill.app", {.identifier = "com.quill.app", .displayName = "Quill"});
            home.file("Library/Preferences/com.quill.app.plist", 10);
            locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
        }
        vm = std::make_unique<app::MainViewModel>(locations, app::MainViewModelOptions{.stats = stats.get()});
        // The trash may still be working when the view model has just been made. Waiting for it
        // here lets each test start from an idle one.
        EXPECT_TRUE(fixtures::waitUntil([&] { return !vm->trash().isBusy(); }));
        // Has to be in the settings before the shell is made and started, as the shell is given
        // this object.
        settings.setValue(QStringLiteral("hasLaunched"), true);
        // The lambda is called on the spot: it takes the shared test options and replaces just the
        // update check, so the constructor's argument decides over whatever testShellOptions set.
        shell = std::make_unique<shell::AppShell>(*vm, *stats, settings, [&] {
            auto options = testShellOptions(dir.path(), exclusions);
            options.updateCheck = updateCheck;
            return options;
        }());
        shell->start();
    }
    // The shell goes first, while the view model, stats, settings and exclusions it was given
    // still exist. The theme is one instance for the whole process, so its darkness and contrast
    // are put back afterwards, when no shell is left to change them; otherwise a high contrast set
    // in one test would carry over into the next.
    ~DesktopShell() {
        shell.reset();
        style::Theme::instance().setDark(false);
        style::Theme::instance().setContrast(style::Contrast::standard);
    }

    QMainWindow &window() const { return shell->window(); }
    // Gives null when the window has no action of that object name. Tests rely on this to show
    // that an entry is absent, so check the name's spelling when such a test passes unexpectedly.
    QAction *action(const char *name) const { return window().findChild<QAction *>(QString::fromLatin1(name)); }
    // Finds the app by its display name and waits for its scan. The scan also fills the view
    // model's results, so callers that look at the window or at resultsModel can ignore the return
    // value. A missing app is recorded as a failure and yields empty results, and the test runs
    // on.
    engine::GroupedResults scanQuill() {
        for (const auto &app : vm->installedApps()) {
            if (app.name == QLatin1String("Quill"))
                return fixtures::scanToResults(*vm, app);
        }
        ADD_FAILURE() << "no Quill";
        return {};
    }
    // Key presses that depend on focus or on window shortcuts need an active window. The result is
    // false when the window system does not activate it in time, so callers assert on it.
    bool activate() {
        window().activateWindow();
        return QTest::qWaitForWindowActive(&window());
    }

    // The order of these members matters. The settings path is computed from dir, the view model
    // and the shell are given objects declared above them, and destruction runs in reverse, so the
    // temporary folder is removed after everything that may still write into it.
    fixtures::TempDir dir;
    std::unique_ptr<fixtures::LinuxSystem> sys;
    engine::Locations locations;
    // An INI file inside the temporary folder, which keeps the test apart from the settings of the
    // user running it.
    QSettings settings{QString::fromStdString((dir.path() / "settings.ini").native()), QSettings::IniFormat};
    std::unique_ptr<app::AppStats> stats = app::AppStats::load();
    std::unique_ptr<app::MainViewModel> vm;
    engine::ExclusionStorage exclusions;
    std::unique_ptr<shell::AppShell> shell;
};

// One expected menu entry. Shortcuts are compared as a whole list, so order counts. A text such as
// "&Export…\tCtrl+E" with an empty list means that the key is just shown after the tab and the
// action itself has no shortcut registered.
struct Entry {
    const char *name; // the action's object name, or the submenu's
    const char *text;
    QList<QKeySequence> shortcuts;
};
struct Menu {
    const char *title;
    std::vector<Entry> entries;
};

// The menu bar as a table: each menu's title and its entries in order,
// separators left out; a submenu is one entry.
std::vector<std::pair<QString, std::vector<QAction *>>> menusOf(QMainWindow &window) {
    std::vector<std::pair<QString, std::vector<QAction *>>> menus;
    for (QAction *menu : window.menuBar()->actions()) {
        std::vector<QAction *> entries;
        // Takes for granted that each title in the menu bar opens a menu; a plain action placed
        // directly in the bar would be a null pointer here.
        for (QAction *entry : menu->menu()->actions()) {
            if (!entry->isSeparator())
                entries.push_back(entry);
        }
        menus.emplace_back(menu->text(), entries);
    }
    return menus;
}

// An entry that opens a submenu is identified by the submenu's object name, as with
// "appearanceMenu", because the name is set on the menu and not looked for on its action.
QString nameOf(const QAction *entry) {
    return entry->menu() ? entry->menu()->objectName() : entry->objectName();
}

// The parameter is an int so that a key already joined with a modifier fits too: ctrl(Qt::SHIFT |
// Qt::Key_L) is Ctrl+Shift+L.
QKeySequence ctrl(int key) {
    return QKeySequence(Qt::CTRL | key);
}

// The table follows the build: the update entry is expected exactly when kUpdateCheckBuilt is
// true, which is also the default a DesktopShell is made with. A test that passes its own
// updateCheck value can't be compared with this table.
std::vector<Menu> expectedMenus(Layout layout) {
    const bool updates = shell::kUpdateCheckBuilt;
    if (layout == Layout::macos) {
        std::vector<Entry> application = {{"about", "About Brushwick", {}}};
        if (updates)
            application.push_back({"checkForUpdates", "Check for Updates…", {}});
        // Quit, and Help further down, take their keys from QKeySequence::keyBindings, which
        // depends on the platform theme. Writing those keys out would tie the test to one desktop.
        application.insert(application.end(),
                           {{"scanForLeftoverFiles", "Scan for Leftover Files", {ctrl(Qt::SHIFT | Qt::Key_L)}},
                            {"refreshAppList", "Refresh App List", {ctrl(Qt::Key_R)}},
                            {"preferences", "Preferences…", {ctrl(Qt::Key_Comma)}},
                            {"quit", "Quit Brushwick", QKeySequence::keyBindings(QKeySequence::Quit)}});
        return {
            {"Brushwick", application},
            {"Edit",
             {{"undoMoveToTrash", "Undo Move to Trash", {ctrl(Qt::Key_Z)}},
              {"undo", "Undo\tCtrl+Z", {}},
              {"redo", "Redo", {ctrl(Qt::SHIFT | Qt::Key_Z)}},
              {"cut", "Cut", {ctrl(Qt::Key_X)}},
              {"copy", "Copy", {ctrl(Qt::Key_C)}},
              {"paste", "Paste", {ctrl(Qt::Key_V)}},
              {"selectAll", "Select All", {ctrl(Qt::Key_A)}}}},
            {"Window", {{"minimize", "Minimize", {ctrl(Qt::Key_M)}}, {"zoom", "Zoom", {ctrl(Qt::SHIFT | Qt::Key_M)}}}},
            {"Help",
             {{"help", "Brushwick Help",
               QList<QKeySequence>{ctrl(Qt::Key_Question)} + QKeySequence::keyBindings(QKeySequence::HelpContents)}}},
        };
    }
    // Built step by step because the optional update entry sits between Help and About, and the
    // comparison goes by position.
    std::vector<Entry> help = {{"help", "&Help", {QKeySequence(Qt::Key_F1)}}};
    if (updates)
        help.push_back({"checkForUpdates", "Check for &Updates…", {}});
    help.push_back({"about", "&About Brushwick", {}});
    return {
        {"&File",
         {{"scanForLeftoverFiles", "Scan &Leftovers", {ctrl(Qt::SHIFT | Qt::Key_L)}},
          {"exportResults", "&Export…\tCtrl+E", {}},
          {"quit", "&Quit", {ctrl(Qt::Key_Q)}}}},
        {"&Edit",
         {{"undoMoveToTrash", "&Undo Move to Trash", {ctrl(Qt::Key_Z)}},
          {"cut", "Cu&t", {ctrl(Qt::Key_X)}},
          {"copy", "&Copy", {ctrl(Qt::Key_C)}},
          {"paste", "&Paste", {ctrl(Qt::Key_V)}},
          {"selectAll", "Select &All", {ctrl(Qt::Key_A)}},
          {"exclusions", "E&xclusions…", {}},
          {"preferences", "Pr&eferences", {ctrl(Qt::Key_Comma)}}}},
        {"&View",
         {{"refreshAppList", "&Refresh App List", {ctrl(Qt::Key_R), QKeySequence(Qt::Key_F5)}},
          {"deepScanResults", "&Deep Scan\tCtrl+D", {}},
          {"appearanceMenu", "&Appearance", {}}}},
        {"&Help", help},
    };
}

// The letter after the one "&" of a text; nothing when there is none or more.
std::optional<QChar> accessKey(const QString &text) {
    // Cuts off the key shown after a tab, so "&Export…\tCtrl+E" is judged as "&Export…" and gives
    // "e".
    const QString shown = text.section(QLatin1Char('\t'), 0, 0);
    // In Qt a doubled "&&" is a literal ampersand. It counts as two here, so such a text is
    // reported as having no access key.
    if (shown.count(QLatin1Char('&')) != 1)
        return std::nullopt;
    // Lower case makes "&Copy" and "&copy" the same key, as they are on the keyboard: "Cu&t" gives
    // "t" and "E&xclusions…" gives "x". An "&" at the very end has no letter after it and gives
    // nothing.
    const auto at = shown.indexOf(QLatin1Char('&'));
    return at + 1 < shown.size() ? std::optional<QChar>(shown[at + 1].toLower()) : std::nullopt;
}

class LayoutTest : public ::testing::TestWithParam<Layout> {};

// Supplies the last part of the test's name, as in BothLayouts/LayoutTest.…/Linux. gtest accepts
// only letters, digits and underscores there, and the names must differ from one another.
std::string layoutName(const ::testing::TestParamInfo<Layout> &info) {
    return info.param == Layout::linuxDesktop ? "Linux" : "MacOS";
}

} // namespace

// Compares the window's menus with the table position by position, then checks the access keys in
// the Linux layout, whose titles and items carry an "&".
TEST_P(LayoutTest, MenusHaveTheLayoutsEntriesAccessKeysAndShortcuts) {
    DesktopShell desktop(GetParam());
    const auto menus = menusOf(desktop.window());
    const auto expected = expectedMenus(GetParam());
    // The sizes are asserted, not just expected, since the loops below use one index for both
    // lists and would read past the end of the shorter one.
    ASSERT_EQ(menus.size(), expected.size());
    for (size_t m = 0; m < menus.size(); ++m) {
        const auto &[title, entries] = menus[m];
        EXPECT_EQ(title, QString::fromUtf8(expected[m].title));
        ASSERT_EQ(entries.size(), expected[m].entries.size()) << expected[m].title;
        for (size_t e = 0; e < entries.size(); ++e) {
            const Entry &want = expected[m].entries[e];
            EXPECT_EQ(nameOf(entries[e]), QLatin1String(want.name)) << expected[m].title << " " << e;
            EXPECT_EQ(entries[e]->text(), QString::fromUtf8(want.text)) << want.name;
            EXPECT_EQ(entries[e]->shortcuts(), want.shortcuts) << want.name;
        }
    }
    if (GetParam() != Layout::linuxDesktop)
        return;
    // An access key on every menu and item, none twice in one menu.
    std::set<QChar> titles;
    for (const auto &[title, entries] : menus) {
        const auto key = accessKey(title);
        ASSERT_TRUE(key) << title.toStdString();
        EXPECT_TRUE(titles.insert(*key).second) << title.toStdString();
        // Access keys must differ within one open menu, not across menus. The entries of a menu
        // form one list and each submenu adds its own, so a letter may be used once in View and
        // again inside Appearance. Separators are not filtered out of a submenu, so one there
        // would fail for lack of a key.
        std::vector<std::vector<QAction *>> lists = {entries};
        for (QAction *entry : entries) {
            if (entry->menu()) {
                const QList<QAction *> inside = entry->menu()->actions();
                lists.emplace_back(inside.begin(), inside.end());
            }
        }
        for (const auto &list : lists) {
            std::set<QChar> keys;
            for (QAction *entry : list) {
                const auto itemKey = accessKey(entry->text());
                ASSERT_TRUE(itemKey) << entry->text().toStdString();
                // insert returns false in second when the letter is already in the set, which is
                // how a duplicate is noticed.
                EXPECT_TRUE(keys.insert(*itemKey).second) << entry->text().toStdString();
            }
        }
    }
    // One Undo, no Redo that can never be used, no Mac window arranging.
    for (const char *gone : {"undo", "redo", "zoom", "minimize", "windowMenu", "applicationMenu"})
        EXPECT_FALSE(desktop.window().findChild<QObject *>(QString::fromLatin1(gone))) << gone;
}

// Both halves go through real key events, so the window is made active first. The first half
// presses F10 on the window, the second presses the context menu keys on the focused app list.
TEST_P(LayoutTest, F10OpensTheFirstMenuAndShiftF10TheFocusedListsMenu) {
    DesktopShell desktop(GetParam());
    ASSERT_TRUE(desktop.activate());
    QMenuBar *bar = desktop.window().menuBar();
    QTest::keyClick(&desktop.window(), Qt::Key_F10);
    ASSERT_TRUE(fixtures::waitUntil([&] { return bar->actions().first()->menu()->isVisible(); }));
    EXPECT_EQ(bar->activeAction(), bar->actions().first());
    QMenu *first = bar->actions().first()->menu();
    // Opening by keyboard has to leave an entry selected, and an enabled one, so that the arrow
    // keys and Return work at once.
    ASSERT_TRUE(first->activeAction());
    EXPECT_TRUE(first->activeAction()->isEnabled());
    // An open popup takes the keyboard, so it is closed before the list is given the focus.
    first->close();

    auto *list = desktop.window().findChild<QAbstractItemView *>(QStringLiteral("appList"));
    ASSERT_TRUE(list);
    list->setFocus(Qt::TabFocusReason);
    // The menu's position is checked against the current row, so there has to be one. Row 0 exists
    // because the fixture's home holds an app.
    list->setCurrentIndex(list->model()->index(0, 0));
    auto *menu = desktop.window().findChild<QMenu *>(QStringLiteral("appContextMenu"));
    ASSERT_TRUE(menu);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QTest::keyClick(list, key, modifiers);
        ASSERT_TRUE(fixtures::waitUntil([&] { return menu->isVisible(); })) << key;
        // At the row the keyboard is on.
        EXPECT_TRUE(list->visualRect(list->currentIndex()).contains(list->viewport()->mapFromGlobal(menu->pos())))
            << key;
        // Without closing it, the wait for the second key would be met by the menu that the first
        // key opened.
        menu->close();
    }
}

TEST_P(LayoutTest, PreferencesAndTheLayoutSettingAreNamedForTheDesktop) {
    DesktopShell desktop(GetParam());
    desktop.shell->showPreferences();
    auto *preferences = desktop.shell->preferences();
    ASSERT_TRUE(preferences);
    EXPECT_EQ(preferences->windowTitle(), GetParam() == Layout::linuxDesktop ? QStringLiteral("Brushwick Preferences")
                                                                             : QStringLiteral("Brushwick Settings"));
    // Name and text are joined, so one comparison covers which segments exist, their order and
    // their wording. Just the picker's direct children are taken, which leaves out buttons nested
    // deeper.
    QStringList segments;
    for (auto *button : preferences->findChild<QWidget *>(QStringLiteral("layoutPicker"))
                            ->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        segments << button->objectName() + QLatin1Char('=') + button->text();
    EXPECT_EQ(segments, (QStringList{QStringLiteral("segment_automatic=DETECT"), QStringLiteral("segment_linux=LINUX"),
                                     QStringLiteral("segment_macos=MACOS")}));
    EXPECT_TRUE(preferences->findChild<QLabel *>(QStringLiteral("layoutHint"))
                    ->text()
                    .contains(QStringLiteral("MAC HOME COPIED HERE")));
}

// Goes through adding with Return, then through the keys that close the sheet, then through the
// same editor in Preferences. The Linux layout reacts to each of them; in the macOS layout Return
// adds nothing and Ctrl+Escape is the one key of the three that closes.
TEST_P(LayoutTest, TheExclusionListTakesTheLayoutsKeys) {
    const bool desktopKeys = GetParam() == Layout::linuxDesktop;
    DesktopShell desktop(GetParam());
    // Opens the sheet through the view model and waits until it is exposed, active and known to
    // QApplication as the active window, since keys sent earlier could miss it. It returns a
    // value, so it uses EXPECT, and a sheet that failed to appear would still be used afterwards.
    const auto open = [&] {
        desktop.vm->setShowExclusions(true);
        auto *sheet = desktop.shell->exclusionSheet();
        EXPECT_TRUE(sheet && QTest::qWaitForWindowExposed(sheet));
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        EXPECT_TRUE(fixtures::waitUntil([&] { return QApplication::activeWindow() == sheet; }));
        return sheet;
    };
    auto *sheet = open();
    auto *field = sheet->findChild<QLineEdit *>(QStringLiteral("patternField"));
    field->setFocus();
    // The blanks around the word are deliberate: where Return adds the pattern it is stored
    // trimmed, as "node_modules". Where it does not, the list stays empty and the field keeps its
    // text.
    QTest::keyClicks(field, QStringLiteral("  node_modules "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(sheet->editor()->exclusions(), desktopKeys ? QStringList{QStringLiteral("node_modules")} : QStringList{});
    EXPECT_EQ(field->text().isEmpty(), desktopKeys);

    const struct {
        QKeySequence keys;
        bool closes;
    } cases[] = {{QKeySequence(Qt::Key_Escape), desktopKeys},
                 {QKeySequence(Qt::CTRL | Qt::Key_W), desktopKeys},
                 {QKeySequence(Qt::CTRL | Qt::Key_Escape), true}};
    for (const auto &c : cases) {
        // A case that closed the sheet leaves none, so the next one opens a new sheet. In the
        // macOS layout Escape and Ctrl+W leave it open, and the same sheet serves all three cases.
        sheet = desktop.shell->exclusionSheet() ? desktop.shell->exclusionSheet() : open();
        QTest::keySequence(sheet, c.keys);
        if (c.closes)
            EXPECT_TRUE(fixtures::waitUntil([&] {
                // Waits for the view model's flag and the shell's sheet together. If the flag
                // alone were awaited, the next round could pick up a sheet that is about to go
                // away.
                return !desktop.vm->showExclusions() && !desktop.shell->exclusionSheet();
            })) << c.keys.toString().toStdString();
        else
            EXPECT_TRUE(desktop.vm->showExclusions()) << c.keys.toString().toStdString();
    }
    // The Preferences window's editor adds on Return too, in the Linux layout.
    desktop.shell->showPreferences();
    // Both windows name their field "patternField", so the search starts from the Preferences
    // window and not from the application.
    auto *tabField = desktop.shell->preferences()->findChild<QLineEdit *>(QStringLiteral("patternField"));
    tabField->setText(QStringLiteral("build"));
    QTest::keyClick(tabField, Qt::Key_Return);
    EXPECT_EQ(tabField->text().isEmpty(), desktopKeys);
}

TEST_P(LayoutTest, EverySearchFieldAndListHasAnAccessibleName) {
    DesktopShell desktop(GetParam());
    // The scan comes first so that the results, with their file search and list, are in the window
    // when its children are collected.
    desktop.scanQuill();
    desktop.vm->setShowExclusions(true);
    desktop.shell->showPreferences();
    const QList<QWidget *> windows = {&desktop.window(), desktop.shell->exclusionSheet(), desktop.shell->preferences()};
    // Counts the widgets that were really checked. A loop that found nothing would otherwise pass
    // without testing a single name.
    int checked = 0;
    for (QWidget *window : windows) {
        ASSERT_TRUE(window);
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Line edits and item views are picked by type. "patternList" is added by object name,
            // so it is checked whatever its class.
            if (!qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractItemView *>(widget) &&
                widget->objectName() != QLatin1String("patternList"))
                continue;
            // This may return null for a widget without an accessible interface, hence the
            // assertion before the name is read.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            ASSERT_TRUE(accessible) << widget->objectName().toStdString();
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
                << window->objectName().toStdString() << "/" << widget->objectName().toStdString() << " "
                << widget->metaObject()->className();
            ++checked;
        }
    }
    // The app search and list, the file search and list, the two pattern fields and lists.
    EXPECT_GE(checked, 8);
}

// Each layout starts from its own contrast: readable for Linux, standard for macOS. A portal value
// of 1 lifts either to high, and 0 must bring back the layout's own level, not a common default.
TEST_P(LayoutTest, TheDesktopsHighContrastRaisesEitherLayout) {
    DesktopShell desktop(GetParam());
    const auto own = GetParam() == Layout::linuxDesktop ? style::Contrast::readable : style::Contrast::standard;
    EXPECT_EQ(style::Theme::instance().contrast(), own);
    desktop.shell->colorScheme().setPortalContrast(1);
    EXPECT_EQ(style::Theme::instance().contrast(), style::Contrast::high);
    // The theme holding the new level is not enough; the window's palette shows that the change
    // reached the widgets.
    EXPECT_EQ(desktop.window().palette().color(QPalette::WindowText),
              style::retroColor(style::RetroColor::text, false, style::Contrast::high));
    desktop.shell->colorScheme().setPortalContrast(0);
    EXPECT_EQ(style::Theme::instance().contrast(), own);
}

TEST_P(LayoutTest, WithoutTheUpdateCheckNothingOffersOrAsksForIt) {
    DesktopShell desktop(GetParam(), false);
    EXPECT_FALSE(desktop.shell->offersUpdateCheck());
    EXPECT_FALSE(desktop.action("checkForUpdates"));
    desktop.action("about")->trigger();
    ASSERT_TRUE(desktop.shell->aboutSheet());
    EXPECT_FALSE(desktop.shell->aboutSheet()->findChild<QWidget *>(QStringLiteral("aboutCheckForUpdates")));
    // Calls the check directly, past the missing menu entry and button, to show that the shell
    // itself declines and does not start one.
    desktop.shell->checkForUpdates();
    EXPECT_FALSE(desktop.shell->isCheckingForUpdates());
}

TEST_P(LayoutTest, WithTheUpdateCheckBothPlacesOfferIt) {
    // Passing true to the shell does not bring back a check that was left out of the build, so
    // there is nothing to test in that case.
    if (!shell::kUpdateCheckBuilt)
        GTEST_SKIP() << "built with BRUSHWICK_UPDATE_CHECK=OFF: the check cannot be offered";
    DesktopShell desktop(GetParam(), true);
    EXPECT_TRUE(desktop.shell->offersUpdateCheck());
    ASSERT_TRUE(desktop.action("checkForUpdates"));
    desktop.action("about")->trigger();
    ASSERT_TRUE(desktop.shell->aboutSheet());
    EXPECT_TRUE(desktop.shell->aboutSheet()->findChild<QWidget *>(QStringLiteral("aboutCheckForUpdates")));
}

// Runs each LayoutTest case twice, once per layout. A new layout needs a value here and a distinct
// name from layoutName.
INSTANTIATE_TEST_SUITE_P(BothLayouts, LayoutTest, ::testing::Values(Layout::macos, Layout::linuxDesktop), layoutName);

TEST(UpdateCheckBuildTest, TheBuildOptionReachesTheShellAndItsDefault) {
    // What CMake's BRUSHWICK_UPDATE_CHECK gave every target, this one included.
    EXPECT_EQ(shell::kUpdateCheckBuilt, BRUSHWICK_UPDATE_CHECK == 1);
    // Default options must follow the build as well, so that code which leaves updateCheck alone
    // gets the built behaviour.
    EXPECT_EQ(shell::AppShell::Options{}.updateCheck, shell::kUpdateCheckBuilt);
}

TEST(LinuxWindowTest, TheResultsAndTheirExportUseTheLinuxWords) {
    DesktopShell desktop(Layout::linuxDesktop);
    desktop.scanQuill();
    const auto &model = desktop.vm->resultsModel();
    QStringList sections;
    // The model's top-level rows are the categories, and their texts are the headings. The
    // comparison also fixes their order.
    for (int row = 0; row < model.rowCount(); ++row)
        sections << model.index(row, 0).data().toString();
    // The app's own launcher is under Other.
    EXPECT_EQ(sections, (QStringList{QStringLiteral("Settings"), QStringLiteral("Data"), QStringLiteral("Cache"),
                                     QStringLiteral("State"), QStringLiteral("Other")}));
    auto *results = desktop.window().findChild<views::ResultsView *>();
    ASSERT_TRUE(results);
    const QString path = QString::fromStdString((desktop.dir.path() / "quill.csv").native());
    ASSERT_TRUE(results->exportTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // The quotes and the comma make each word match a whole CSV field, so a path that happens to
    // contain the word does not count.
    for (const char *word : {"\"Settings\",", "\"Data\",", "\"Cache\",", "\"State\","})
        EXPECT_TRUE(csv.contains(word)) << word << csv.toStdString();
    // Looks through the whole export, paths included, for the macOS layout's word.
    EXPECT_FALSE(csv.contains("Preferences")) << csv.toStdString();
}

// The window in the desktop's language: its menus and panels come from the
// embedded translations; without one (the tests' en_US) they stay English.
TEST(TranslatedWindowTest, MenusAndPanelsSpeakTheChosenLanguage) {
    struct Row {
        const char *language;
        QStringList menus;
        QStringList panelTexts; // among the window's labels and buttons
    };
    const std::vector<Row> rows = {
        {"en_US",
         {"&File", "&Edit", "&View", "&Help"},
         {"OR", "FIND ORPHANED FILES FROM DELETED APPS", "SCAN FOR LEFTOVER FILES"}},
        {"de",
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
         {"ODER", "VERWAISTE DATEIEN GELÖSCHTER ANWENDUNGEN FINDEN", "NACH ÜBERRESTEN SUCHEN"}},
        {"fr",
         {"&Fichier", "É&dition", "&Affichage", "Aid&e"},
         {"OU", "TROUVER LES FICHIERS ORPHELINS D’APPLICATIONS SUPPRIMÉES", "RECHERCHER LES FICHIERS RESTANTS"}},
        {"es",
         {"&Archivo", "&Editar", "&Ver", "A&yuda"},
         {"O", "ENCONTRAR ARCHIVOS HUÉRFANOS DE APLICACIONES ELIMINADAS", "BUSCAR ARCHIVOS RESTANTES"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        // Installed before the window is made, because its texts are asked for while it is being
        // built. For "en_US" no language is chosen, so the result is empty and the source texts
        // stay.
        const auto chosen = platform::installTranslations({QString::fromLatin1(row.language)});
        EXPECT_EQ(chosen.language,
                  row.language == QLatin1String("en_US") ? QString() : QString::fromLatin1(row.language));
        {
            // The inner block destroys the window before the translations are removed, so each row
            // gets a fresh window built in its own language and none lives on into the next.
            DesktopShell desktop(Layout::linuxDesktop);
            QStringList menus;
            for (QAction *menu : desktop.window().menuBar()->actions())
                menus << menu->text();
            EXPECT_EQ(menus, row.menus);
            // Gathers the texts of labels and buttons in one list, as the expected texts don't say
            // which kind of widget shows them. Each must equal a widget's whole text: "O" for
            // Spanish is not met by a longer word that contains the letter.
            QStringList shown;
            for (const QLabel *label : desktop.window().findChildren<QLabel *>())
                shown << label->text();
            for (const QAbstractButton *button : desktop.window().findChildren<QAbstractButton *>())
                shown << button->text();
            for (const QString &text : row.panelTexts)
                EXPECT_TRUE(shown.contains(text)) << text.toStdString();
        }
        platform::removeTranslations();
    }
}
