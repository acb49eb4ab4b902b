// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"

#include "engine/ExclusionStorage.h"
#include "platform/Defaults.h"
#include "tests/support/UrlCatcher.h"
#include "views/AboutView.h"
#include "views/ExclusionEditor.h"
#include "views/ExclusionListView.h"
#include "views/ExclusionPatternRow.h"
#include "views/ExclusionsTab.h"
#include "views/GeneralTab.h"
#include "views/OnboardingView.h"
#include "views/PreferencesView.h"
#include "views/SegmentedPicker.h"
#include "views/SymbolView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <fstream>

using views::ExclusionEditor;

namespace {
template <class T = QWidget> T *child(const QWidget *parent, const char *name) {
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Shortcuts reach only the active window.
void activate(QWidget *window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The patterns shown, in row order.
QStringList shownRows(const QWidget *editor) {
    QStringList rows;
    for (const auto *row : editor->findChildren<views::ExclusionPatternRow *>()) {
        if (row->parent())
            rows << row->pattern();
    }
    return rows;
}
} // namespace

// Both editors of the patterns, over the settings store of the test's home.
class ExclusionEditorTest : public ::testing::TestWithParam<ExclusionEditor::Style> {
protected:
    void SetUp() override {
        platform::Defaults::remove(storage.defaultsKey);
        editor = std::make_unique<ExclusionEditor>(storage, GetParam());
        editor->resize(400, 300);
        editor->show();
        field = child<QLineEdit>(editor.get(), "patternField");
        add = child<QAbstractButton>(editor.get(), "addPattern");
        ASSERT_TRUE(field && add);
    }
    void load() {
        QSignalSpy loaded(editor.get(), &ExclusionEditor::loaded);
        editor->loadExclusions();
        ASSERT_TRUE(loaded.wait(10000));
    }
    QSet<QString> stored() {
        storage.waitForIdle();
        return storage.exclusions().result();
    }
    void type(const QString &text) {
        field->clear();
        QTest::keyClicks(field, text);
    }
    void paste(const QString &text) { field->setText(text); }

    engine::ExclusionStorage storage;
    std::unique_ptr<ExclusionEditor> editor;
    QLineEdit *field = nullptr;
    QAbstractButton *add = nullptr;
};

TEST_P(ExclusionEditorTest, BlankInputCannotBeAddedAndTypedTextIsTrimmed) {
    EXPECT_EQ(field->placeholderText(), QStringLiteral("ADD PATTERN..."));
    EXPECT_EQ(add->text(), QStringLiteral("ADD"));
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral("\t \u3000")}) {
        paste(blank);
        EXPECT_FALSE(add->isEnabled()) << blank.toStdString();
    }
    type(QStringLiteral("  Caches "));
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(editor->exclusions(), QStringList{QStringLiteral("Caches")});
    EXPECT_EQ(shownRows(editor.get()), QStringList{QStringLiteral("Caches")});
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(stored(), QSet<QString>{QStringLiteral("Caches")});
    // Return in the field adds nothing.
    type(QStringLiteral("Logs"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(editor->exclusions(), QStringList{QStringLiteral("Caches")});
    // Line breaks are not trimmed away.
    EXPECT_EQ(engine::ExclusionStorage::trimmedPattern(QStringLiteral("\t a b \n")), QStringLiteral("a b \n"));
}

TEST_P(ExclusionEditorTest, NewPatternsGoLastAndAReloadSortsAndShowsEachOnce) {
    for (const QString &pattern : {QStringLiteral("apple"), QStringLiteral("Zed"), QStringLiteral("apple")}) {
        type(pattern);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    EXPECT_EQ(shownRows(editor.get()),
              (QStringList{QStringLiteral("apple"), QStringLiteral("Zed"), QStringLiteral("apple")}));
    EXPECT_EQ(stored(), (QSet<QString>{QStringLiteral("apple"), QStringLiteral("Zed")}));
    load();
    // Code-point order: upper case first.
    EXPECT_EQ(shownRows(editor.get()), (QStringList{QStringLiteral("Zed"), QStringLiteral("apple")}));
}

TEST_P(ExclusionEditorTest, RemovingTakesEveryEqualRowAndTheStoredPattern) {
    for (const QString &pattern : {QStringLiteral("node_modules"), QStringLiteral("Logs"), QStringLiteral("Logs")}) {
        type(pattern);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    QAbstractButton *remove = nullptr;
    for (auto *row : editor->findChildren<views::ExclusionPatternRow *>()) {
        if (row->pattern() == QStringLiteral("Logs"))
            remove = child<QAbstractButton>(row, "removePattern");
    }
    ASSERT_TRUE(remove);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(editor->exclusions(), QStringList{QStringLiteral("node_modules")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownRows(editor.get()), QStringList{QStringLiteral("node_modules")});
    EXPECT_EQ(stored(), QSet<QString>{QStringLiteral("node_modules")});
}

TEST_P(ExclusionEditorTest, EmptyStateUntilAPatternIsShownAndPatternsFromElsewhereOnTheNextLoad) {
    load();
    auto *empty = child(editor.get(), "exclusionsEmpty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(child<QLabel>(empty, "emptyTitle")->text(), QStringLiteral("NO EXCLUSIONS"));
    EXPECT_EQ(child<QLabel>(empty, "emptyHint")->text(), QStringLiteral("ADD PATTERNS TO SKIP DURING SCANS"));
    // The tab shows its symbol on a tile, the sheet a larger bare one.
    const bool tab = GetParam() == ExclusionEditor::Style::tab;
    auto *tile = child<views::SymbolView>(empty, "emptyTile");
    auto *bare = child<views::SymbolView>(empty, "emptySymbol");
    ASSERT_TRUE(tab ? tile != nullptr : bare != nullptr);
    EXPECT_EQ(tab ? bare : tile, nullptr);
    auto *symbol = tab ? tile : bare;
    EXPECT_EQ(symbol->symbol(), QStringLiteral("nosign"));
    EXPECT_EQ(symbol->fillOpacity(), tab ? 0.15 : 0.0);
    EXPECT_EQ(symbol->sizeHint(), tab ? QSize(48, 48) : symbol->sizeHint());

    // Another writer (the command line) adds a pattern while the editor is open.
    engine::ExclusionStorage other;
    other.addExclusion(QStringLiteral("from-cli"));
    other.waitForIdle();
    EXPECT_TRUE(empty->isVisible());
    load();
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(shownRows(editor.get()), QStringList{QStringLiteral("from-cli")});
}

INSTANTIATE_TEST_SUITE_P(BothEditors, ExclusionEditorTest,
                         ::testing::Values(ExclusionEditor::Style::tab, ExclusionEditor::Style::sheet),
                         [](const ::testing::TestParamInfo<ExclusionEditor::Style> &info) {
                             return std::string(info.param == ExclusionEditor::Style::tab ? "Tab" : "Sheet");
                         });

TEST_F(ViewFixture, ExclusionSheetClosesWithCtrlEscapeOnlyAndReadsTheStoreWhenShown) {
    engine::ExclusionStorage storage;
    platform::Defaults::remove(storage.defaultsKey);
    storage.addExclusion(QStringLiteral("Saved"));
    QWidget parent;
    parent.show();
    vm.setShowExclusions(true);
    views::ExclusionListView sheet(vm, storage, &parent);
    QSignalSpy loaded(sheet.editor(), &ExclusionEditor::loaded);
    sheet.open();
    ASSERT_TRUE(loaded.wait(10000));
    activate(&sheet);
    EXPECT_EQ(sheet.size(), QSize(400, 360));
    EXPECT_EQ(child<QLabel>(&sheet, "exclusionListTitle")->text(), QStringLiteral("EXCLUSION LIST"));
    EXPECT_EQ(sheet.editor()->exclusions(), QStringList{QStringLiteral("Saved")});

    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(vm.showExclusions());
    auto *done = child<QAbstractButton>(&sheet, "exclusionListDone");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text(), QStringLiteral("DONE"));
    EXPECT_EQ(done->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Escape));
    QTest::keyClick(&sheet, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(fixtures::waitUntil([&] { return !vm.showExclusions(); }));
    // Closing the window any other way also clears the flag.
    vm.setShowExclusions(true);
    sheet.reject();
    EXPECT_FALSE(vm.showExclusions());
}

class GeneralTabTest : public ::testing::Test {
protected:
    std::unique_ptr<views::GeneralTab> makeTab() {
        auto tab = std::make_unique<views::GeneralTab>(
            views::GeneralTab::Services{.appearanceRaw = [this] { return appearance; },
                                        .setAppearanceRaw = [this](const QString &raw) { chosen << raw; },
                                        .loginItem = platform::LoginItem(entry, "/usr/bin/brushwick"),
                                        .version = QStringLiteral("2.1")});
        tab->resize(480, 340);
        return tab;
    }

    fixtures::TempDir dir;
    std::filesystem::path entry = dir.path() / "autostart" / "brushwick.desktop";
    QString appearance = QStringLiteral("light");
    QStringList chosen;
};

TEST_F(GeneralTabTest, AppearancePickerShowsTheStoredChoiceAndReportsAClick) {
    auto tab = makeTab();
    tab->show();
    auto *picker = child<views::SegmentedPicker>(tab.get(), "appearancePicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->value(), QStringLiteral("light"));
    const std::pair<const char *, const char *> segments[] = {
        {"segment_system", "SYSTEM"}, {"segment_light", "LIGHT"}, {"segment_dark", "DARK"}};
    for (const auto &[name, text] : segments)
        EXPECT_EQ(child<QAbstractButton>(picker, name)->text(), QString::fromLatin1(text));
    QTest::mouseClick(child<QAbstractButton>(picker, "segment_dark"), Qt::LeftButton);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("dark")});
    EXPECT_EQ(picker->value(), QStringLiteral("dark"));
    // A value changed elsewhere is shown without being chosen again.
    tab->showAppearance(QStringLiteral("system"));
    EXPECT_EQ(picker->value(), QStringLiteral("system"));
    tab->showAppearance(QStringLiteral("sepia"));
    EXPECT_EQ(picker->value(), QString());
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(child<QLabel>(tab.get(), "generalFooter")->text(), QStringLiteral("BRUSHWICK V2.1"));
}

TEST_F(GeneralTabTest, LaunchAtLoginMirrorsTheEntryWhenShownAndWritesItWhenToggled) {
    auto tab = makeTab();
    auto *toggle = child<QCheckBox>(tab.get(), "launchAtLogin");
    ASSERT_TRUE(toggle);
    tab->show();
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    EXPECT_TRUE(platform::LoginItem(entry, "/usr/bin/brushwick").isEnabled());
    toggle->click();
    EXPECT_FALSE(std::filesystem::exists(entry));

    // Enabled elsewhere: the next appearance shows it on.
    ASSERT_TRUE(platform::LoginItem(entry, "/usr/bin/brushwick").enable());
    tab->hide();
    tab->show();
    EXPECT_TRUE(toggle->isChecked());
    // Switched off by the desktop: shown off.
    {
        QFile file(QString::fromStdString(entry.native()));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("Hidden=true\n");
    }
    tab->hide();
    tab->show();
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(GeneralTabTest, AFailedRegistrationKeepsTheUsersChoice) {
    // The autostart folder cannot be made: a file stands in its place.
    std::filesystem::create_directories(dir.path());
    { std::ofstream(dir.path() / "autostart") << "x"; }
    auto tab = makeTab();
    tab->show();
    auto *toggle = child<QCheckBox>(tab.get(), "launchAtLogin");
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    tab->hide();
    tab->show();
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(GeneralTabTest, PreferencesWindowHasItsTwoTabs) {
    engine::ExclusionStorage storage;
    views::PreferencesView preferences({.appearanceRaw = [] { return QStringLiteral("system"); },
                                        .setAppearanceRaw = [](const QString &) {},
                                        .loginItem = platform::LoginItem(entry, "/usr/bin/brushwick"),
                                        .version = QStringLiteral("2.1")},
                                       storage);
    preferences.show();
    EXPECT_EQ(preferences.size(), QSize(480, 380));
    ASSERT_EQ(preferences.tabs()->count(), 2);
    EXPECT_EQ(preferences.tabs()->tabText(0), QStringLiteral("GENERAL"));
    EXPECT_EQ(preferences.tabs()->tabText(1), QStringLiteral("EXCLUSIONS"));
    EXPECT_FALSE(preferences.tabs()->tabIcon(0).isNull());
    // Each appearance of the Exclusions tab reads the store again.
    QSignalSpy loaded(preferences.exclusionsTab()->editor(), &ExclusionEditor::loaded);
    preferences.tabs()->setCurrentIndex(1);
    EXPECT_TRUE(loaded.wait(10000));
}

TEST(OnboardingViewTest, ThreeRowsAndOnlyCtrlReturnOrTheButtonDismiss) {
    QWidget parent;
    parent.show();
    int dismissed = 0;
    views::OnboardingView sheet([&] { ++dismissed; }, &parent);
    sheet.open();
    activate(&sheet);
    EXPECT_EQ(sheet.width(), 460);
    EXPECT_EQ(child<QLabel>(&sheet, "onboardingName")->text(), QStringLiteral("BRUSHWICK"));
    QStringList titles, details;
    for (auto *label : sheet.findChildren<QLabel *>(QStringLiteral("onboardingTitle")))
        titles << label->text();
    for (auto *label : sheet.findChildren<QLabel *>(QStringLiteral("onboardingDetail")))
        details << label->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("SCAN APPS"), QStringLiteral("FREE UP SPACE"),
                                   QStringLiteral("FULL DISK ACCESS")}));
    EXPECT_EQ(details,
              (QStringList{QStringLiteral("Select an installed app to find and remove its leftover files."),
                           QStringLiteral("Review files by category and move unwanted ones to the Trash."),
                           QStringLiteral("Brushwick needs Full Disk Access to read app files in ~/Library.")}));
    QStringList icons;
    for (auto *icon : sheet.findChildren<views::SymbolView *>(QStringLiteral("onboardingIcon")))
        icons << icon->symbol();
    EXPECT_EQ(icons, (QStringList{QStringLiteral("magnifyingglass.circle.fill"), QStringLiteral("trash.fill"),
                                  QStringLiteral("lock.shield.fill")}));

    auto *start = child<QAbstractButton>(&sheet, "getStarted");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), QStringLiteral("GET STARTED"));
    QTest::keyClick(&sheet, Qt::Key_Return);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(sheet.isVisible());
    // A shortcut clicks its button after a short press.
    QTest::keyClick(&sheet, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(fixtures::waitUntil([&] { return dismissed == 1; }));
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(dismissed, 2);
}

TEST(AboutViewTest, IdentityLinksUpdateButtonAndClose) {
    fixtures::UrlCatcher https(QStringLiteral("https"));
    QWidget parent;
    parent.show();
    int checks = 0;
    views::AboutView about(
        {.version = QStringLiteral("2.1"),
         .build = QStringLiteral("57"),
         .websiteUrl = QStringLiteral("https://example.org/brushwick/"),
         .supportUrl = QStringLiteral("https://example.org/brushwick/support"),
         .privacyUrl = QStringLiteral("https:// not a url"),
         .icon = QIcon()},
        [&] { ++checks; }, &parent);
    about.open();
    activate(&about);
    EXPECT_EQ(about.width(), 420);
    EXPECT_EQ(child<QLabel>(&about, "aboutTitle")->text(), QStringLiteral("ABOUT BRUSHWICK"));
    EXPECT_EQ(child<QLabel>(&about, "aboutName")->text(), QStringLiteral("BRUSHWICK"));
    EXPECT_EQ(child<QLabel>(&about, "aboutVersion")->text(), QStringLiteral("VERSION 2.1 (57)"));
    EXPECT_EQ(
        child<QLabel>(&about, "aboutDescription")->text(),
        QStringLiteral("Find the files an app leaves behind, review them by\ncategory, and move them to the Trash."));
    EXPECT_FALSE(child<QLabel>(&about, "aboutCopyright")->text().isEmpty());
    // No icon: no room kept for one.
    EXPECT_EQ(child(&about, "aboutIcon"), nullptr);

    for (const char *name : {"aboutLink_WEBSITE", "aboutLink_SUPPORT", "aboutLink_PRIVACY"}) {
        auto *link = child<QAbstractButton>(&about, name);
        ASSERT_TRUE(link) << name;
        EXPECT_EQ(link->accessibleName(), link->text());
        QTest::mouseClick(link, Qt::LeftButton);
    }
    // The privacy text forms no URL and is ignored.
    EXPECT_EQ(https.urls, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/brushwick/")),
                                       QUrl(QStringLiteral("https://example.org/brushwick/support"))}));

    auto *check = child<QAbstractButton>(&about, "aboutCheckForUpdates");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text(), QStringLiteral("CHECK FOR UPDATES"));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(about.isVisible());

    auto *close = child<QAbstractButton>(&about, "aboutClose");
    EXPECT_EQ(close->text(), QStringLiteral("CLOSE"));
    QTest::keyClick(&about, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(fixtures::waitUntil([&] { return !about.isVisible(); }));
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutViewTest, AnIconIsDrawnAboveTheName) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    views::AboutView about({.version = QStringLiteral("1.0"), .build = QStringLiteral("1"), .icon = QIcon(pixmap)}, {});
    auto *icon = child<QLabel>(&about, "aboutIcon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->size(), QSize(88, 88));
}

TEST_F(GeneralTabTest, TheLinuxLayoutOffersEveryLeftoverRuleAndStoresTheChoice) {
    EXPECT_FALSE(child<QCheckBox>(makeTab().get(), "allLeftoverRules")) << "the macOS layout has no such row";
    std::vector<bool> stored;
    views::GeneralTab tab({.appearanceRaw = [this] { return appearance; },
                           .setAppearanceRaw = [](const QString &) {},
                           .loginItem = platform::LoginItem(entry, "/usr/bin/brushwick"),
                           .version = QStringLiteral("2.1"),
                           .allLeftoverRules = [] { return false; },
                           .setAllLeftoverRules = [&](bool all) { stored.push_back(all); }});
    auto *toggle = child<QCheckBox>(&tab, "allLeftoverRules");
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isChecked());
    toggle->setChecked(true);
    toggle->setChecked(false);
    EXPECT_EQ(stored, (std::vector<bool>{true, false}));
}
