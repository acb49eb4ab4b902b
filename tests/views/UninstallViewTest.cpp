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
#include "views/DetailAreaView.h"
#include "views/ScanResultsView.h"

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

bool scanByName(app::MainViewModel &vm, const std::function<bool(const engine::AppInfo &)> &wanted) {
    for (const auto &app : vm.installedApps()) {
        if (wanted(app)) {
            vm.pickApp(app);
            return fixtures::waitUntil([&] { return vm.state().is<State::Scanned>(); });
        }
    }
    return false;
}

template <class T> T *awaitChild(QWidget &parent, const char *name) {
    T *found = nullptr;
    fixtures::waitUntil([&] { return (found = parent.findChild<T *>(QString::fromLatin1(name))) != nullptr; }, 180000);
    return found;
}

} // namespace

TEST(UninstallView, OnlyAPackagesAppOffersUninstallAndAMissingBusIsSaidPlainly) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("vim.desktop", "Type=Application\nName=Vim\nExec=vim %F\n");
    sys.dpkgPackage("vim-common", "2:9.0.1378-2", {"/usr/share/applications/vim.desktop"});
    sys.userEntry("mine.desktop", "Type=Application\nName=Mine\nExec=mine\n");
    sys.file(sys.config() / "vim/vimrc");
    app::MainViewModel vm(sys.locations());
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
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
    EXPECT_FALSE(action->isEnabled());

    ASSERT_TRUE(scanByName(vm, [](const auto &app) { return app.name == QStringLiteral("Vim"); }));
    view.present();
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QStringLiteral("UNINSTALL"));
    action->trigger();
    auto *refused = awaitChild<QMessageBox>(view, "uninstallRefused");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->informativeText().contains(QStringLiteral("system message bus")))
        << refused->informativeText().toStdString();
    EXPECT_TRUE(fs::exists(sys.config() / "vim/vimrc"));
    EXPECT_TRUE(vm.state().is<State::Scanned>());
}

// The real package stack: confirm, the package goes, the panel says so, undo brings the files back.
TEST(UninstallView, ConfirmedRemovalShowsTheRemovedPackageOnTheTrashedPanel) {
    if (const auto why = fixtures::PackageKitSystem::whyUnavailable())
        GTEST_SKIP() << *why;
    const std::string name = "brushwick-test-fixture-app";
    fixtures::PackageKitSystem system;
    ASSERT_EQ(system.startError(), "");
    ASSERT_EQ(system.install(fixtures::PackageKitSystem::appPackage(name)), "");
    fixtures::TempDir tmp;
    const fs::path settings = tmp.path() / "home/.config" / name / "settings.ini";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << "x\n";
    app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(tmp.path() / "home"));
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    auto stats = app::AppStats::load();
    views::DetailAreaView area(vm, *stats, QString(), std::nullopt, &uninstaller);
    area.show();
    vm.refreshInstalledApps();
    ASSERT_TRUE(scanByName(
        vm, [&](const auto &app) { return engine::linuxFacts(app) && engine::linuxFacts(app)->packageName == name; }));
    const qint64 trashedBefore = vm.stats().totalItemsTrashed();

    auto *action = area.findChild<QAction *>(QStringLiteral("uninstall"));
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    auto *confirmation = awaitChild<QMessageBox>(area, "uninstallConfirmation");
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->informativeText().contains(QString::fromStdString(name)));
    EXPECT_TRUE(confirmation->informativeText().contains(QStringLiteral("removing the package cannot be undone")));
    confirmation->findChild<QAbstractButton *>(QStringLiteral("confirmUninstall"))->click();

    ASSERT_TRUE(fixtures::waitUntil([&] { return !uninstaller.isBusy() && uninstaller.lastReport(); }, 180000));
    EXPECT_TRUE(uninstaller.lastReport()->removed) << uninstaller.lastReport()->message.toStdString();
    EXPECT_FALSE(fixtures::PackageKitSystem::isInstalled(name));
    auto *note = area.findChild<QLabel *>(QStringLiteral("trashedNote"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(fixtures::waitUntil([&] { return note->isVisible(); }));
    EXPECT_TRUE(note->text().contains(QStringLiteral("Removed the package ") + QString::fromStdString(name)));
    EXPECT_FALSE(fs::exists(settings));

    EXPECT_EQ(vm.stats().totalItemsTrashed(), trashedBefore + 1);

    vm.undoLastTrash();
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy() && vm.trash().history().empty(); }));
    EXPECT_TRUE(fs::exists(settings));
    // The start panel says what came back and what did not, with the same
    // reinstall command the command line gives.
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(area.currentPanel()->objectName(), QStringLiteral("idlePanel"));
    EXPECT_EQ(area.findChild<QLabel *>(QStringLiteral("startNoteHeadline"))->text(),
              QStringLiteral("1 ITEM PUT BACK FROM THE TRASH"));
    const QString said = area.findChild<QLabel *>(QStringLiteral("startNoteText"))->text();
    EXPECT_EQ(said, QStringLiteral("The package %1 stays removed. To install it again:\n%2")
                        .arg(QString::fromStdString(name), uninstaller.lastPlan()->reinstallCommand()));
    EXPECT_FALSE(said.contains(QStringLiteral("belongs to"))) << said.toStdString();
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
    ASSERT_TRUE(scanByName(vm, [&](const auto &app) { return app.appId == id; }));

    auto *action = area.findChild<QAction *>(QStringLiteral("uninstall"));
    ASSERT_TRUE(action && action->isEnabled());
    action->trigger();
    auto *confirmation = awaitChild<QMessageBox>(area, "uninstallConfirmation");
    ASSERT_TRUE(confirmation);
    const QString details = confirmation->informativeText();
    EXPECT_TRUE(details.contains(QStringLiteral("app/") + id + QLatin1Char('/'))) << details.toStdString();
    EXPECT_TRUE(details.contains(QStringLiteral("user installation"))) << details.toStdString();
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
    EXPECT_TRUE(fs::exists(system.dataFolder() / "config/settings.ini"));
}
