// SPDX-License-Identifier: GPL-3.0-or-later
// The window's uninstall: the header's UNINSTALL, its confirmation or
// refusal, and the trashed panel's word on the removed package.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "app/Uninstaller.h"
#include "engine/linux/LinuxAppFacts.h"
#include "tests/support/FlatpakSystem.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/PackageKitSystem.h"
#include "tests/support/TestHome.h"
#include "views/BusyIndicatorView.h"
#include "views/DetailAreaView.h"
#include "views/ErrorPanelView.h"
#include "views/RetroProgressBar.h"
#include "views/ScanResultsView.h"
#include "views/TrashedPanelView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <fstream>

namespace fs = std::filesystem;
using app::State;

namespace {

// Drives an uninstall through the window's widgets: list the apps, scan one, trigger the uninstall
// action, wait for the message box, confirm it, then compare the uninstaller's report with the
// panels and the files on disk. The view model has to follow the uninstaller before the action is
// triggered, and the app list has to be refreshed before an app can be picked from it. Asking and
// removing finish later, so the tests wait on conditions instead of reading results straight after
// a click. Two tests skip the uninstaller and feed a panel directly, and those on a real package
// system are skipped where it is unavailable.
bool scanByName(app::MainViewModel &vm, const std::function<bool(const engine::AppInfo &)> &wanted) {
    for (const auto &app : vm.installedApps()) {
        if (wanted(app)) {
            vm.pickApp(app);
            // The first match decides: the answer is whether its scan reached Scanned before the
            // wait gave up. Returning here also ends the walk over the list once an app was
            // picked.
            return fixtures::waitUntil([&] { return vm.state().is<State::Scanned>(); });
        }
    }
    return false;
}

// Polls for a descendant by object name, because the message boxes appear some time after the
// action is triggered. The last lookup stays in found, so a wait that runs out returns null and
// callers must check for that before use. The widget still belongs to its parent.
template <class T> T *awaitChild(QWidget &parent, const char *name) {
    T *found = nullptr;
    fixtures::waitUntil([&] { return (found = parent.findChild<T *>(QString::fromLatin1(name))) != nullptr; }, 180000);
    return found;
}

// A package installed through the real stack, a settings file of its app in
// a fresh home, and the window's detail area showing that app's results.
struct PackagedAppWindow {
    // Empty when the app's results are shown, else what went wrong.
    std::string start() {
        // The package system has to run before anything can be installed on it, and a failure here
        // is passed on as the reason instead of surfacing later as a missing app.
        if (const auto error = system.startError(); !error.empty())
            return error;
        if (auto error = system.install(fixtures::PackageKitSystem::appPackage(name)); !error.empty())
            return error;
        // The folder carries the package's name, which is how the scan can tie the file to the
        // app. It has to exist before the scan at the end of start().
        settings = tmp.path() / "home/.config" / name / "settings.ini";
        fs::create_directories(settings.parent_path());
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the scan runs.
        std::ofstream(settings) << "x\n";
        vm = std::make_unique<app::MainViewModel>(fixtures::PackageKitSystem::locationsWithHome(tmp.path() / "home"));
        // Works on the view model's own trash, so that undoLastTrash() on the view model can bring
        // back what an uninstall moved there.
        uninstaller = std::make_unique<app::Uninstaller>(vm->trash());
        vm->follow(*uninstaller);
        stats = app::AppStats::load();
        // The area is handed the view model, the statistics and the uninstaller that this struct
        // owns, so those three have to be made first and outlive it.
        area = std::make_unique<views::DetailAreaView>(*vm, *stats, QString(), std::nullopt, uninstaller.get());
        area->show();
        // Comes after the installation, otherwise the new package's app would not be in the list
        // to be picked.
        vm->refreshInstalledApps();
        // Matches on the package name, not the app's display name. The facts are tested first
        // because an app may have none.
        const bool scanned = scanByName(*vm, [&](const auto &app) {
            return engine::linuxFacts(app) && engine::linuxFacts(app)->packageName == name;
        });
        return scanned ? std::string() : "the package's app was not listed and scanned";
    }

    // Members are destroyed in reverse order, so keep this one: the area goes first, then the
    // statistics, the uninstaller and the view model it was built on, then the temporary home, and
    // the package system last.
    const std::string name = "brushwick-test-fixture-app";
    fixtures::PackageKitSystem system;
    fixtures::TempDir tmp;
    fs::path settings;
    std::unique_ptr<app::MainViewModel> vm;
    std::unique_ptr<app::Uninstaller> uninstaller;
    std::unique_ptr<app::AppStats> stats;
    std::unique_ptr<views::DetailAreaView> area;
};
} // namespace

TEST(UninstallView, OnlyAPackagesAppOffersUninstallAndAMissingBusIsSaidPlainly) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("vim.desktop", "Type=Application\nName=Vim\nExec=vim %F\n");
    // Ownership of the desktop entry makes the difference in this test: vim.desktop is listed in a
    // package's files, mine.desktop below is not.
    sys.dpkgPackage("vim-common", "2:9.0.1378-2", {"/usr/share/applications/vim.desktop"});
    sys.userEntry("mine.desktop", "Type=Application\nName=Mine\nExec=mine\n");
    // Gives the scan a file that an uninstall would take, so that the end of the test can show the
    // refusal left it alone.
    sys.file(sys.config() / "vim/vimrc");
    app::MainViewModel vm(sys.locations());
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    // The socket path does not exist, so connecting fails the same way on every machine, whether
    // or not it has a real system bus. It has to be set before the action is triggered.
    uninstaller.useBus(QStringLiteral("unix:path=") + QString::fromStdString((tmp.path() / "no-bus").native()));
    vm.refreshInstalledApps();
    views::ScanResultsView view(vm, &uninstaller);
    view.show();
    auto *button = view.findChild<QAbstractButton *>(QStringLiteral("uninstallButton"));
    auto *action = view.findChild<QAction *>(QStringLiteral("uninstall"));
    ASSERT_TRUE(button && action);

    ASSERT_TRUE(scanByName(vm, [](const auto &app) { return app.name == QStringLiteral("Mine"); }));
    view.present(); // as the detail area does when the results come
    EXPECT_FALSE(button->isVisible()) << "the user's own entry is trashed as the app itself";
    // A hidden button is not enough, as the action can be triggered without it.
    EXPECT_FALSE(action->isEnabled());

    ASSERT_TRUE(scanByName(vm, [](const auto &app) { return app.name == QStringLiteral("Vim"); }));
    view.present();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("UNINSTALL"));
    auto *busy = view.findChild<QWidget *>(QStringLiteral("uninstallBusy"));
    ASSERT_TRUE(busy);
    EXPECT_FALSE(busy->isVisible());
    // The checks that follow run without a wait in between, so the busy row has to be up by the
    // time trigger() returns.
    action->trigger();
    // While the package manager is asked: a spinner and what it waits for, not only a greyed button.
    EXPECT_TRUE(busy->isVisible());
    EXPECT_TRUE(busy->findChild<views::BusyIndicatorView *>()->isSpinning());
    EXPECT_EQ(busy->findChild<QLabel *>(QStringLiteral("uninstallBusyText"))->text(),
              QStringLiteral("Asking the package manager what uninstalling Vim takes..."));
    // Switched off while the question is pending, which keeps a second request from being started
    // by the same action.
    EXPECT_FALSE(action->isEnabled());
    auto *refused = awaitChild<QMessageBox>(view, "uninstallRefused");
    ASSERT_TRUE(refused);
    // The spinner must be gone once the answer is there, in the refused case too.
    EXPECT_FALSE(busy->isVisible());
    EXPECT_TRUE(refused->informativeText().contains(QStringLiteral("system message bus")))
        << refused->informativeText().toStdString();
    // A refusal comes before anything is moved: the file stays and the results remain on screen.
    EXPECT_TRUE(fs::exists(sys.config() / "vim/vimrc"));
    EXPECT_TRUE(vm.state().is<State::Scanned>());
}

// The real package stack: confirm, the package goes, the panel says so, undo brings the files back.
TEST(UninstallView, ConfirmedRemovalShowsTheRemovedPackageOnTheTrashedPanel) {
    if (const auto why = fixtures::PackageKitSystem::whyUnavailable())
        GTEST_SKIP() << *why;
    PackagedAppWindow window;
    // start() returns an empty string on success, so a failure prints its reason here.
    ASSERT_EQ(window.start(), "");
    const std::string &name = window.name;
    const fs::path &settings = window.settings;
    app::MainViewModel &vm = *window.vm;
    app::Uninstaller &uninstaller = *window.uninstaller;
    views::DetailAreaView &area = *window.area;
    // Later checks compare with this figure, so the total may start at any value.
    const qint64 trashedBefore = vm.stats().totalItemsTrashed();

    auto *action = area.findChild<QAction *>(QStringLiteral("uninstall"));
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    auto *confirmation = awaitChild<QMessageBox>(area, "uninstallConfirmation");
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->informativeText().contains(QString::fromStdString(name)));
    EXPECT_TRUE(confirmation->informativeText().contains(QStringLiteral("removing the package cannot be undone")));
    // What the trashed panel says while PackageKit works, each time it reports.
    QStringList shown;
    // Starts true and is and-ed with each recorded report, so a single moment with an enabled Done
    // button makes it false for good.
    bool doneOffWhileRemoving = true;
    // Connected before the confirming click, as the first stage would otherwise be missed.
    QObject::connect(&uninstaller, &app::Uninstaller::progressChanged, &area, [&] {
        auto *status = area.findChild<QLabel *>(QStringLiteral("removalStatus"));
        // Counts a report just when the user could read it: there is progress, the trashed panel
        // is the current one and its status label is visible.
        if (uninstaller.progress() && area.currentPanel()->objectName() == QStringLiteral("trashedPanel") &&
            status->isVisible()) {
            shown.push_back(status->text());
            doneOffWhileRemoving &= !area.findChild<QWidget *>(QStringLiteral("doneButton"))->isEnabled();
        }
    });
    confirmation->findChild<QAbstractButton *>(QStringLiteral("confirmUninstall"))->click();

    // Both conditions are needed: an uninstaller that has not begun is not busy either, and the
    // report tells that a removal has ended.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !uninstaller.isBusy() && uninstaller.lastReport(); }, 180000));
    EXPECT_TRUE(uninstaller.lastReport()->removed) << uninstaller.lastReport()->message.toStdString();
    EXPECT_FALSE(fixtures::PackageKitSystem::isInstalled(name));
    EXPECT_TRUE(doneOffWhileRemoving);
    // PackageKit's stages follow; which of them it sends depends on its pace.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.front(),
              QStringLiteral("Starting the removal of the package %1...").arg(QString::fromStdString(name)))
        << shown.join(QLatin1Char('|')).toStdString();
    // One message would also come from a panel that stays on its first stage, so at least one more
    // report must have been shown.
    EXPECT_GT(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(area.findChild<QWidget *>(QStringLiteral("removalProgress"))->isVisible()) << "gone once removed";
    auto *note = area.findChild<QLabel *>(QStringLiteral("trashedNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(fixtures::waitUntil([&] { return note->isVisible(); }));
    EXPECT_TRUE(note->text().contains(QStringLiteral("Removed the package ") + QString::fromStdString(name)));
    EXPECT_FALSE(fs::exists(settings));

    // The settings are the one item counted. The package's removal adds nothing to the total.
    EXPECT_EQ(vm.stats().totalItemsTrashed(), trashedBefore + 1);

    vm.undoLastTrash();
    // An idle trash alone could mean that the undo has not begun. The emptied history shows that
    // the entry was taken back.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy() && vm.trash().history().empty(); }));
    EXPECT_TRUE(fs::exists(settings));
    // The start panel says what came back and what did not, with the same
    // reinstall command the command line gives.
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(area.currentPanel()->objectName(), QStringLiteral("idlePanel"));
    EXPECT_EQ(area.findChild<QLabel *>(QStringLiteral("startNoteHeadline"))->text(),
              QStringLiteral("1 ITEM PUT BACK FROM THE TRASH"));
    const QString said = area.findChild<QLabel *>(QStringLiteral("startNoteText"))->text();
    // Compared whole, with the command taken from the uninstaller's last plan, which has to be
    // kept after the removal and the undo.
    EXPECT_EQ(said, QStringLiteral("The package %1 stays removed. To install it again:\n%2")
                        .arg(QString::fromStdString(name), uninstaller.lastPlan()->reinstallCommand()));
    EXPECT_FALSE(said.contains(QStringLiteral("belongs to"))) << said.toStdString();
    // The undo takes the item off the total again, so trashing and restoring cancel out.
    EXPECT_EQ(vm.stats().totalItemsTrashed(), trashedBefore) << "what came back was not recovered";
}

// A Flatpak of a user installation built in the test's home: the confirmation
// names its ref and installation, and the app goes with its data.
TEST(UninstallView, AFlatpakAppIsConfirmedByItsRefAndRemovedWithItsData) {
    if (const auto why = fixtures::FlatpakSystem::whyUnavailable())
        GTEST_SKIP() << *why;
    fixtures::TempDir tmp;
    fixtures::FlatpakSystem system(tmp.path());
    ASSERT_EQ(system.startError(), "");
    const QString id = QString::fromLatin1(fixtures::FlatpakSystem::appId);
    app::MainViewModel vm(system.locations());
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    auto stats = app::AppStats::load();
    views::DetailAreaView area(vm, *stats, QString(), std::nullopt, &uninstaller);
    area.show();
    vm.refreshInstalledApps();
    // Picks by application id, which is what the ref in the confirmation is built on.
    ASSERT_TRUE(scanByName(vm, [&](const auto &app) { return app.appId == id; }));

    auto *action = area.findChild<QAction *>(QStringLiteral("uninstall"));
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    auto *confirmation = awaitChild<QMessageBox>(area, "uninstallConfirmation");
    ASSERT_TRUE(confirmation);
    const QString details = confirmation->informativeText();
    // A Flatpak ref has the form app/ID/ARCH/BRANCH. The closing slash makes sure the whole id is
    // matched, not the start of a longer one.
    EXPECT_TRUE(details.contains(QStringLiteral("app/") + id + QLatin1Char('/'))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("user installation"))) << details.toStdString();
    // The command to get the app back has to name the user installation, since a plain install
    // goes to the system-wide one by default.
    EXPECT_TRUE(details.contains(QStringLiteral("flatpak install --user"))) << details.toStdString();
    confirmation->findChild<QAbstractButton *>(QStringLiteral("confirmUninstall"))->click();

    ASSERT_TRUE(fixtures::waitUntil([&] { return !uninstaller.isBusy() && uninstaller.lastReport(); }, 120000));
    EXPECT_TRUE(uninstaller.lastReport()->removed) << uninstaller.lastReport()->message.toStdString();
    EXPECT_FALSE(system.isInstalled());
    EXPECT_FALSE(fs::exists(system.dataFolder()));
    auto *note = area.findChild<QLabel *>(QStringLiteral("trashedNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(fixtures::waitUntil([&] { return note->isVisible(); }));
    EXPECT_TRUE(note->text().contains(QStringLiteral("Removed the Flatpak app ") + id)) << note->text().toStdString();

    vm.undoLastTrash();
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy() && vm.trash().history().empty(); }));
    // Looks at a file inside the folder, so that an empty folder put back in its place would not
    // pass.
    EXPECT_TRUE(fs::exists(system.dataFolder() / "config/settings.ini"));
}

// The trashed panel during a removal: a bar where the package system gives a
// figure, a spinner where it gives none, and the line on who holds the lock.
TEST(UninstallView, TheRemovalShowsItsStageWithABarOnlyWhereThereIsAFigure) {
    using platform::RemovalStage;
    // A percent of -1 means that the package system gives no figure, and an empty note means that
    // there is no line to show.
    struct Row {
        RemovalStage stage;
        const char *status;
        const char *note;
        int percent;
    };
    // One panel takes the rows in order. The last row follows one with 40 percent, so it also
    // checks that the bar gives way to the spinner again when the figure is lost, and the third
    // that the lock note disappears.
    const Row rows[] = {
        {RemovalStage::starting, "Starting the removal of the package bwtoy", "", -1},
        {RemovalStage::waitingForLock, "Waiting for the package manager lock",
         "Another package manager (apt, dpkg or a software centre) is using it.", -1},
        {RemovalStage::removing, "Removing the package bwtoy", "", 40},
        {RemovalStage::removing, "Removing the package bwtoy", "", -1},
    };
    views::TrashedPanelView panel([] {}, [] {});
    panel.show();
    auto *removal = panel.findChild<QWidget *>(QStringLiteral("removalProgress"));
    auto *bar = panel.findChild<views::RetroProgressBar *>(QStringLiteral("removalBar"));
    auto *spinner = panel.findChild<views::BusyIndicatorView *>(QStringLiteral("removalSpinner"));
    auto *status = panel.findChild<QLabel *>(QStringLiteral("removalStatus"));
    auto *note = panel.findChild<QLabel *>(QStringLiteral("removalNote"));
    ASSERT_TRUE(removal && bar && spinner && status && note);
    EXPECT_FALSE(removal->isVisible());
    for (const auto &row : rows) {
        SCOPED_TRACE(row.status);
        app::UninstallProgress progress{row.stage, QString::fromLatin1(row.status), QString::fromLatin1(row.note),
                                        row.percent};
        panel.setRemoval(progress);
        EXPECT_TRUE(removal->isVisible());
        // The panel adds the dots itself, so the stage texts are passed without them.
        EXPECT_EQ(status->text(), QString::fromLatin1(row.status) + QStringLiteral("..."));
        // The bar and the spinner exclude each other, split at zero: 40 shows the bar and stops
        // the spinner, -1 does the reverse. Zero would count as a figure.
        EXPECT_EQ(bar->isVisible(), row.percent >= 0);
        EXPECT_EQ(spinner->isSpinning(), row.percent < 0);
        if (row.percent >= 0)
            EXPECT_EQ(bar->percentText(), QStringLiteral("%1%").arg(row.percent));
        // Tests the first character, which is the terminator in an empty string, so the line is
        // expected just in the row about the lock.
        EXPECT_EQ(note->isVisible(), *row.note != 0);
        EXPECT_EQ(note->text(), QString::fromLatin1(row.note));
    }
    // An empty optional ends the display, whatever stage came before it.
    panel.setRemoval(std::nullopt);
    EXPECT_FALSE(removal->isVisible());
}

// An uninstall's failure is a sentence, with the package system's own words
// below; every other error keeps the panel's capitals and has no such line.
TEST(UninstallView, AFailureIsASentenceWithThePackageSystemsWordsBelow) {
    views::ErrorPanelView panel([] {}, std::nullopt);
    panel.show();
    auto *headline = panel.findChild<QLabel *>(QStringLiteral("errorHeadline"));
    auto *detail = panel.findChild<QLabel *>(QStringLiteral("errorDetail"));
    ASSERT_TRUE(headline && detail);
    const QString sentence = QStringLiteral("The package bwtoy was not removed. Another package manager kept the "
                                            "package database locked. The files were put back.");
    const QString words = QStringLiteral("E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process "
                                         "4242 (apt-get)");
    struct Row {
        QString message, detail;
        bool failure;
        QString headline;
    };
    // The order matters because the panel is reused: the second row has no detail and must hide
    // the line that the first one filled, and the third must return to capitals after two
    // sentences.
    const Row rows[] = {
        {sentence, words, true, sentence},
        {sentence, QString(), true, sentence},
        {QStringLiteral("Delete was unsuccessful. Some files could not be moved."), QString(), false,
         QStringLiteral("DELETE WAS UNSUCCESSFUL. SOME FILES COULD NOT BE MOVED.")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.message.toStdString() + " / " + row.detail.toStdString());
        // The setter decides the style: setFailure keeps the sentence as written and takes a
        // detail, setMessage puts the text in capitals.
        if (row.failure)
            panel.setFailure(row.message, row.detail);
        else
            panel.setMessage(row.message);
        EXPECT_EQ(headline->text(), row.headline);
        EXPECT_EQ(detail->isVisible(), !row.detail.isEmpty());
        // Without a detail, either an empty text or a hidden line will do, so old text may remain
        // in a hidden label. With one, the label must be visible and hold text.
        EXPECT_EQ(detail->text().isEmpty() || !detail->isVisible(), row.detail.isEmpty());
        if (!row.detail.isEmpty())
            EXPECT_EQ(detail->text(), row.detail);
    }
}

// The real package stack: the package goes behind Brushwick's back between
// the check and the removal; the error panel tells it in a sentence.
TEST(UninstallView, AFailedRemovalIsToldInASentenceOnTheErrorPanel) {
    if (const auto why = fixtures::PackageKitSystem::whyUnavailable())
        GTEST_SKIP() << *why;
    PackagedAppWindow window;
    ASSERT_EQ(window.start(), "");
    const std::string &name = window.name;
    const fs::path &settings = window.settings;
    fixtures::PackageKitSystem &system = window.system;
    app::MainViewModel &vm = *window.vm;
    app::Uninstaller &uninstaller = *window.uninstaller;
    views::DetailAreaView &area = *window.area;
    area.findChild<QAction *>(QStringLiteral("uninstall"))->trigger();
    auto *confirmation = awaitChild<QMessageBox>(area, "uninstallConfirmation");
    ASSERT_TRUE(confirmation);
    // The box is up, so the check has already passed with the package present. Purging it now,
    // before the click, makes the removal itself fail instead of the check.
    ASSERT_TRUE(system.purge(name));
    confirmation->findChild<QAbstractButton *>(QStringLiteral("confirmUninstall"))->click();

    ASSERT_TRUE(fixtures::waitUntil([&] { return !uninstaller.isBusy() && uninstaller.lastReport(); }, 180000));
    // Waited for separately, as the report being ready does not by itself say that the view model
    // has moved on to its error state.
    ASSERT_TRUE(fixtures::waitUntil([&] { return vm.state().is<State::Error>(); }));
    const auto report = *uninstaller.lastReport();
    EXPECT_FALSE(report.removed);
    auto *headline = area.findChild<QLabel *>(QStringLiteral("errorHeadline"));
    ASSERT_TRUE(headline);
    EXPECT_TRUE(headline->isVisible());
    // Compares with the report's message as it is, so a headline turned into capitals would fail.
    EXPECT_EQ(headline->text(), report.message);
    // Checks just the fixed opening, as the reason after it comes from the package system's
    // answer.
    EXPECT_TRUE(headline->text().startsWith(
        QStringLiteral("The package %1 was not removed.").arg(QString::fromStdString(name))))
        << headline->text().toStdString();
    auto *detail = area.findChild<QLabel *>(QStringLiteral("errorDetail"));
    // Whether there are words of the package system to show depends on its answer, so the label is
    // held to the report and not to a fixed text.
    EXPECT_EQ(detail->isVisible(), !report.detail.isEmpty());
    // After a failed removal the app's settings have to be in their old place.
    EXPECT_TRUE(fs::exists(settings));
}
