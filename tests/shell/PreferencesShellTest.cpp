// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "app/UpdateCheck.h"
#include "engine/Layout.h"
#include "platform/Defaults.h"
#include "shell/BrushwickIcon.h"
#include "shell/QuickLookService.h"
#include "shell/UpdateAlert.h"
#include "shell/WebSite.h"
#include "style/Theme.h"
#include "tests/support/ManifestServer.h"
#include "tests/support/UrlCatcher.h"
#include "views/AboutView.h"
#include "views/ContentView.h"
#include "views/ExclusionEditor.h"
#include "views/ExclusionListView.h"
#include "views/ExclusionPatternRow.h"
#include "views/ExclusionsTab.h"
#include "views/OnboardingView.h"
#include "views/PreferencesView.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using app::UpdateCheckResult;

namespace {
template <class T = QWidget> T *child(const QWidget *parent, const char *name) {
    return parent ? parent->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

void click(QWidget *widget) {
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QMessageBox *updateAlert() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("updateAlert") && widget->isVisible())
            return static_cast<QMessageBox *>(widget);
    }
    return nullptr;
}

QPushButton *alertButton(QMessageBox *box, const QString &text) {
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return static_cast<QPushButton *>(button);
    }
    return nullptr;
}
} // namespace

// A shell past its first launch, so no onboarding sheet stands in the way.
class PreferencesShellTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        settings.setValue(QStringLiteral("hasLaunched"), true);
        platform::Defaults::remove(exclusions.defaultsKey);
    }
    void TearDown() override {
        if (shell)
            shell->setAppearanceRaw(QStringLiteral("system"));
        ShellFixture::TearDown();
        style::Theme::instance().setDark(false);
    }
};

TEST_F(PreferencesShellTest, PreferencesFromTheMenuSwitchTheAppearanceAtOnce) {
    auto &shell = startShell();
    action("preferences")->trigger();
    auto *preferences = shell.preferences();
    ASSERT_TRUE(preferences);
    EXPECT_TRUE(preferences->isVisible());
    EXPECT_EQ(preferences->size(), QSize(480, 380));
    auto *picker = child(preferences, "appearancePicker");
    click(child(picker, "segment_dark"));
    EXPECT_EQ(settings.value(QStringLiteral("BrushwickAppearance")).toString(), QStringLiteral("dark"));
    EXPECT_TRUE(style::Theme::instance().isDark());
    EXPECT_EQ(shell.window().palette().color(QPalette::Window), style::retroColor(style::RetroColor::background, true));
    click(child(picker, "segment_light"));
    EXPECT_EQ(settings.value(QStringLiteral("BrushwickAppearance")).toString(), QStringLiteral("light"));
    EXPECT_FALSE(style::Theme::instance().isDark());
    EXPECT_EQ(shell.window().palette().color(QPalette::Window),
              style::retroColor(style::RetroColor::background, false));
    // A change made elsewhere shows in the open window; the menu brings back the same window.
    shell.setAppearanceRaw(QStringLiteral("system"));
    EXPECT_TRUE(child<QAbstractButton>(picker, "segment_system")->isChecked());
    action("preferences")->trigger();
    EXPECT_EQ(shell.preferences(), preferences);
}

TEST_F(PreferencesShellTest, ALayoutPickedIsStoredAndSaysItWaitsForTheNextStart) {
    std::filesystem::create_directories(dir.path() / "Library" / "Preferences");
    auto &shell = startShell();
    ASSERT_EQ(vm.locations().layout(), engine::Layout::macos);
    action("preferences")->trigger();
    auto *picker = child(shell.preferences(), "layoutPicker");
    auto *note = child(shell.preferences(), "layoutNote");
    EXPECT_TRUE(child<QAbstractButton>(picker, "segment_automatic")->isChecked());
    EXPECT_FALSE(note->isVisible());
    click(child(picker, "segment_linux"));
    EXPECT_EQ(engine::storedLayoutChoice(), engine::LayoutChoice::linuxDesktop);
    EXPECT_TRUE(note->isVisible());
    // A new preferences window still says the choice waits.
    shell.preferences()->close();
    ASSERT_TRUE(fixtures::waitUntil([&] { return !shell.preferences(); }));
    action("preferences")->trigger();
    picker = child(shell.preferences(), "layoutPicker");
    note = child(shell.preferences(), "layoutNote");
    EXPECT_TRUE(child<QAbstractButton>(picker, "segment_linux")->isChecked());
    EXPECT_TRUE(note->isVisible());
    // The home has library folders: automatic is the layout in effect again.
    click(child(picker, "segment_automatic"));
    EXPECT_EQ(engine::storedLayoutChoice(), engine::LayoutChoice::automatic);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(vm.locations().layout(), engine::Layout::macos);
}

TEST_F(PreferencesShellTest, ExclusionsTabAddsAndRemovesWithTheMouse) {
    auto &shell = startShell();
    action("preferences")->trigger();
    auto *preferences = shell.preferences();
    ASSERT_TRUE(preferences);
    QSignalSpy loaded(preferences->exclusionsTab()->editor(), &views::ExclusionEditor::loaded);
    QTabBar *tabs = preferences->tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_TRUE(loaded.wait(10000));
    auto *tab = preferences->exclusionsTab();
    EXPECT_TRUE(child(tab, "exclusionsEmpty")->isVisible());
    auto *field = child<QLineEdit>(tab, "patternField");
    click(field);
    QTest::keyClicks(field, QStringLiteral("node_modules"));
    click(child(tab, "addPattern"));
    exclusions.waitForIdle();
    EXPECT_EQ(exclusions.exclusions().result(), QSet<QString>{QStringLiteral("node_modules")});
    auto *row = tab->findChild<views::ExclusionPatternRow *>();
    ASSERT_TRUE(row);
    click(child(row, "removePattern"));
    exclusions.waitForIdle();
    EXPECT_TRUE(exclusions.exclusions().result().isEmpty());
    EXPECT_TRUE(child(tab, "exclusionsEmpty")->isVisible());
}

TEST_F(PreferencesShellTest, ExclusionSheetFollowsTheViewModelsFlag) {
    auto &shell = startShell();
    exclusions.addExclusion(QStringLiteral("Saved"));
    shell.window().content()->findChild<QAction *>(QStringLiteral("showExclusions"))->trigger();
    QPointer<views::ExclusionListView> sheet = shell.exclusionSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    QSignalSpy loaded(sheet->editor(), &views::ExclusionEditor::loaded);
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_EQ(sheet->editor()->exclusions(), QStringList{QStringLiteral("Saved")});
    click(child(sheet, "exclusionListDone"));
    EXPECT_FALSE(vm.showExclusions());
    EXPECT_TRUE(fixtures::waitUntil([&] { return sheet.isNull(); }));
    // Each showing is a fresh sheet; clearing the flag elsewhere closes it.
    vm.setShowExclusions(true);
    sheet = shell.exclusionSheet();
    ASSERT_TRUE(sheet);
    vm.setShowExclusions(false);
    EXPECT_TRUE(fixtures::waitUntil([&] { return sheet.isNull(); }));
}

TEST_F(ShellFixture, OnboardingSheetOnTheFirstLaunchOnly) {
    auto &first = startShell();
    QPointer<views::OnboardingView> sheet = first.onboardingSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), &first.window());
    click(child(sheet, "getStarted"));
    EXPECT_FALSE(first.showOnboarding());
    EXPECT_TRUE(fixtures::waitUntil([&] { return sheet.isNull(); }));

    auto &second = startShell();
    EXPECT_FALSE(second.showOnboarding());
    EXPECT_EQ(second.onboardingSheet(), nullptr);
}

TEST_F(PreferencesShellTest, AboutFromTheMenuShowsTheBuildAndClosesWithTheMouse) {
    auto &shell = startShell();
    fixtures::UrlCatcher catcher(shell::productPage().scheme());
    action("about")->trigger();
    EXPECT_TRUE(shell.showAbout());
    QPointer<views::AboutView> about = shell.aboutSheet();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    const app::OwnVersion own = app::ownVersion();
    EXPECT_EQ(child<QLabel>(about, "aboutVersion")->text(),
              QStringLiteral("VERSION %1 (%2)").arg(own.version, own.build));
    for (const char *name : {"aboutLink_WEBSITE", "aboutLink_SUPPORT", "aboutLink_PRIVACY"})
        click(child(about, name));
    EXPECT_EQ(catcher.urls, (QList<QUrl>{shell::productPage(), shell::supportPage(), shell::privacyPage()}));
    for (const auto &[url, path] : {std::pair{shell::productPage(), "/brushwick/"},
                                    {shell::supportPage(), "/brushwick/support"},
                                    {shell::privacyPage(), "/brushwick/privacy"}})
        EXPECT_EQ(url.path(), QString::fromLatin1(path));
    click(child(about, "aboutClose"));
    EXPECT_FALSE(shell.showAbout());
    EXPECT_TRUE(fixtures::waitUntil([&] { return about.isNull(); }));
}

// The menu's and the About sheet's update check against the test's own server.
class UpdateShellTest : public PreferencesShellTest {
protected:
    void SetUp() override {
        if (!shell::kUpdateCheckBuilt)
            GTEST_SKIP() << "built with BRUSHWICK_UPDATE_CHECK=OFF: there is no update check";
        PreferencesShellTest::SetUp();
        manifestUrl = server.url();
    }
    void TearDown() override {
        if (QMessageBox *box = updateAlert())
            box->close();
        PreferencesShellTest::TearDown();
    }
    QMessageBox *waitForAlert() {
        fixtures::waitUntil([] { return updateAlert() != nullptr; });
        return updateAlert();
    }
    fixtures::ManifestServer server;
};

TEST_F(UpdateShellTest, MenuItemIsOffWhileACheckRunsAndTwoQuickClicksMakeOneRequest) {
    server.respond(200, R"({"version":"99.0","downloadURL":"https://example.org/brushwick.tar.gz",
                             "minimumSystemVersion":"13.0"})");
    auto &shell = startShell();
    fixtures::UrlCatcher catcher(QStringLiteral("https"));
    QAction *check = action("checkForUpdates");
    check->trigger();
    EXPECT_TRUE(shell.isCheckingForUpdates());
    EXPECT_FALSE(check->isEnabled());
    shell.checkForUpdates();
    QMessageBox *alert = waitForAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(check->isEnabled());
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(alert->text(), QStringLiteral("Brushwick 99.0 is available"));
    EXPECT_TRUE(alert->informativeText().endsWith(QStringLiteral("\n\nRequires macOS 13.0 or later.")));
    EXPECT_EQ(alert->windowModality(), Qt::ApplicationModal);
    click(alertButton(alert, QStringLiteral("Download")));
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/brushwick.tar.gz"))});
}

TEST_F(UpdateShellTest, AFailedCheckFromTheAboutSheetOffersTheWebsite) {
    server.respond(404, "missing");
    auto &shell = startShell();
    fixtures::UrlCatcher catcher(shell::productPage().scheme());
    action("about")->trigger();
    click(child(shell.aboutSheet(), "aboutCheckForUpdates"));
    QMessageBox *alert = waitForAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->parentWidget(), shell.aboutSheet());
    EXPECT_TRUE(shell.aboutSheet()->isVisible());
    EXPECT_EQ(alert->text(), QStringLiteral("Couldn't check for updates"));
    EXPECT_EQ(
        alert->informativeText(),
        QStringLiteral("The update server returned HTTP 404.\n\nYou can always download the latest version from ") +
            shell::webDomain() + QStringLiteral("/brushwick/."));
    // Return closes the alert; only a choice of the button opens a browser.
    ASSERT_TRUE(alert->defaultButton());
    EXPECT_EQ(alert->defaultButton()->text(), QStringLiteral("OK"));
    click(alertButton(alert, QStringLiteral("Open Website")));
    EXPECT_EQ(catcher.urls, QList<QUrl>{shell::productPage()});
}

TEST(UpdateAlertTest, TextsAndButtonsOfTheThreeOutcomes) {
    const app::OwnVersion own{QStringLiteral("1.2"), QStringLiteral("+5")};
    const QString domain = shell::webDomain();
    app::UpdateManifest manifest{QStringLiteral("1.3"), 9, QUrl(QStringLiteral("https://example.org/get")),
                                 std::nullopt, std::nullopt};
    const QString running =
        QStringLiteral("You're running 1.2 (build 5). Version 1.3 is available from ") + domain + QStringLiteral(".");
    const struct {
        std::optional<QString> minimumSystemVersion;
        QString informative;
    } available[] = {
        {std::nullopt, running},
        {QString(), running},
        {QStringLiteral("14.1"), running + QStringLiteral("\n\nRequires macOS 14.1 or later.")},
    };
    for (const auto &c : available) {
        manifest.minimumSystemVersion = c.minimumSystemVersion;
        const auto content = shell::updateAlertContent({UpdateCheckResult::Available{manifest}}, own);
        EXPECT_EQ(content.messageText, QStringLiteral("Brushwick 1.3 is available"));
        EXPECT_EQ(content.informativeText, c.informative);
        EXPECT_EQ(content.buttons, (QStringList{QStringLiteral("Download"), QStringLiteral("Later")}));
        EXPECT_EQ(content.firstButtonOpens, manifest.downloadURL);
    }
    const auto failed = shell::updateAlertContent({UpdateCheckResult::Failed{QStringLiteral("Oops.")}}, own);
    EXPECT_EQ(failed.messageText, QStringLiteral("Couldn't check for updates"));
    EXPECT_EQ(failed.informativeText, QStringLiteral("Oops.\n\nYou can always download the latest version from ") +
                                          domain + QStringLiteral("/brushwick/."));
    EXPECT_EQ(failed.buttons, (QStringList{QStringLiteral("Open Website"), QStringLiteral("OK")}));
    EXPECT_EQ(failed.firstButtonOpens, shell::productPage());
    EXPECT_EQ(failed.buttons[failed.defaultButton], QStringLiteral("OK"));
    const auto upToDate = shell::updateAlertContent({UpdateCheckResult::UpToDate{}}, own);
    EXPECT_EQ(upToDate.messageText, QStringLiteral("Brushwick is up to date"));
    EXPECT_EQ(upToDate.informativeText, QStringLiteral("Version 1.2 (build 5) is the latest version."));
    EXPECT_EQ(upToDate.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(upToDate.firstButtonOpens, std::nullopt);
    // A packaged program's user is never sent to a web site for a new version.
    const QString fromSystem = QStringLiteral("New versions of Brushwick come with your system's software updates.");
    const struct {
        UpdateCheckResult result;
        QString informative;
    } packaged[] = {
        {{UpdateCheckResult::Available{manifest}}, QStringLiteral("You're running 1.2 (build 5). ") + fromSystem},
        {{UpdateCheckResult::Failed{QStringLiteral("Oops.")}}, QStringLiteral("Oops.\n\n") + fromSystem},
    };
    for (const auto &c : packaged) {
        const auto content = shell::updateAlertContent(c.result, own, true);
        EXPECT_EQ(content.informativeText, c.informative);
        EXPECT_EQ(content.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(content.firstButtonOpens, std::nullopt);
    }
    EXPECT_EQ(shell::updateAlertContent({UpdateCheckResult::UpToDate{}}, own, true).informativeText,
              upToDate.informativeText);
    // The addresses all come from the one build setting.
    EXPECT_EQ(domain, shell::updateManifestUrl().host());
    EXPECT_EQ(shell::updateManifestUrl().path(), QStringLiteral("/brushwick/version.json"));
    EXPECT_EQ(shell::updateManifestUrl().scheme(), QStringLiteral("https"));
}

TEST(UpdateAlertTest, AProgramBelowUsrOrInASandboxIsAPackagedOne) {
    const std::pair<const char *, bool> cases[] = {
        {"/usr/bin/brushwick", true},           {"/usr/local/bin/brushwick", false},
        {"/app/bin/brushwick", true},           {"/snap/brushwick/12/usr/bin/brushwick", true},
        {"/home/u/src/build/brushwick", false}, {"/usr/../home/u/brushwick", false},
        {"/opt/brushwick/brushwick", false},    {"", false},
    };
    for (const auto &[path, packaged] : cases)
        EXPECT_EQ(shell::isPackagedProgram(QString::fromLatin1(path)), packaged) << path;
}

TEST_F(PreferencesShellTest, SettingsAndThePreviewCloseWithEscapeAndCtrlW) {
    auto &shell = startShell();
    const auto text = dir.path() / "note.txt";
    home.file("note.txt", 20);
    struct Case {
        const char *window;
        QKeySequence keys;
    };
    const Case cases[] = {{"preferences", QKeySequence(Qt::Key_Escape)},
                          {"preferences", QKeySequence(Qt::CTRL | Qt::Key_W)},
                          {"previewWindow", QKeySequence(Qt::Key_Escape)},
                          {"previewWindow", QKeySequence(Qt::CTRL | Qt::Key_W)}};
    for (const auto &c : cases) {
        const bool preferences = QLatin1String(c.window) == QLatin1String("preferences");
        QPointer<QWidget> window;
        if (preferences) {
            action("preferences")->trigger();
            window = shell.preferences();
        } else {
            shell::QuickLookService::shared().preview({text});
            window = shell::QuickLookService::shared().window();
        }
        ASSERT_TRUE(window) << c.window;
        ASSERT_TRUE(window->isVisible()) << c.window;
        QApplication::setActiveWindow(window);
        QTest::keySequence(window, c.keys);
        EXPECT_TRUE(fixtures::waitUntil([&] { return window.isNull() || !window->isVisible(); }))
            << c.window << " " << c.keys.toString().toStdString();
    }
}

TEST_F(PreferencesShellTest, EveryWindowCarriesTheAppIconAndAboutShowsIt) {
    auto &shell = startShell();
    // The theme has no icon of ours here: the built-in one stands in.
    EXPECT_FALSE(QIcon(shell::builtInIconPath()).pixmap(64, 64).isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(shell.window().windowIcon().pixmap(32, 32).isNull());
    action("about")->trigger();
    QPointer<views::AboutView> about = shell.aboutSheet();
    ASSERT_TRUE(about);
    auto *icon = child<QLabel>(about, "aboutIcon");
    ASSERT_TRUE(icon) << "About shows the app's icon";
    EXPECT_FALSE(icon->pixmap().isNull());
    about->close();
}

TEST_F(PreferencesShellTest, SecondaryWindowsOpenCentredOverTheMainWindowAndOnTheScreen) {
    auto &shell = startShell();
    shell.window().setGeometry(QRect(60, 40, 720, 480));
    QApplication::processEvents();
    const QRect screen = shell.window().screen()->availableGeometry();
    action("about")->trigger();
    action("preferences")->trigger();
    vm.setShowExclusions(true);
    for (QWidget *window : {static_cast<QWidget *>(shell.aboutSheet()), static_cast<QWidget *>(shell.preferences()),
                            static_cast<QWidget *>(shell.exclusionSheet())}) {
        ASSERT_TRUE(window);
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << window->objectName().toStdString();
        // Centred unless the screen's edge moved it.
        const QPoint offset = frame.center() - shell.window().frameGeometry().center();
        EXPECT_LE(std::abs(offset.x()), 2) << window->objectName().toStdString();
        if (frame.top() > screen.top() && frame.bottom() < screen.bottom())
            EXPECT_LE(std::abs(offset.y()), 2) << window->objectName().toStdString();
    }
    vm.setShowExclusions(false);
    shell.aboutSheet()->close();
    shell.preferences()->close();
}
