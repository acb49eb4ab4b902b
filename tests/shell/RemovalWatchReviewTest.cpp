// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the removal watcher: the start panel lists what a
// removed app left when no notification said so, "Review" (there or from
// the notice, brushwick --review-leftovers ID) shows exactly those files,
// and the preferences switch the watcher on and off.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "app/RemovalWatchSetting.h"
#include "engine/Exclusions.h"
#include "engine/RemovalWatch.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"
#include "tests/support/ViewModelWaits.h"
#include "views/GeneralTab.h"
#include "views/PreferencesView.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path &path, std::size_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

class RemovalWatchReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two launchers of the user's own with their files; both go, only one is looked at.
        for (const std::string name : {"inkwell", "papyrus"}) {
            system.executable(system.home() / "bin" / name);
            system.userEntry(name + ".desktop", "Type=Application\nName=" + name +
                                                    "\nExec=" + (system.home() / "bin" / name).native() + "\n");
            writeFile(system.config() / name / "settings.ini", 2000);
            writeFile(system.cache() / name / "cache.bin", 1000);
        }
        look(); // the watcher's first look records them
        for (const std::string name : {"inkwell", "papyrus"}) {
            fs::remove(system.data() / "applications" / (name + ".desktop"));
            fs::remove(system.home() / "bin" / name);
        }
        const auto check = look();
        ASSERT_EQ(check.findings.size(), 2u);
        finding = check.findings.front().app.identifier == QStringLiteral("inkwell") ? check.findings.front()
                                                                                     : check.findings.back();
        engine::forgetRemovalFinding(engine::brushwickDataFolder(locations), check.findings.front().id == finding.id
                                                                                 ? check.findings.back().id
                                                                                 : check.findings.front().id);
    }
    void TearDown() override { shell.reset(); }

    engine::RemovalCheck look() {
        const engine::ExclusionMatcher none(QSet<QString>{});
        return engine::checkForRemovals(engine::ScanContext{locations, none, {}, {}});
    }
    shell::AppShell &startShell() {
        shell = std::make_unique<shell::AppShell>(
            vm, *stats, settings,
            shell::AppShell::Options{
                .services = {.browseFolder = QString::fromStdString(tmp.path().native()), .accessSettings = {}},
                .watchPortal = false,
                .manifestUrl = QUrl(QStringLiteral("http://127.0.0.1:1/version.json")),
                .removalWatch =
                    app::RemovalWatchSetting(tmp.path() / "autostart", "/bin/true", [this] { ++stopped; })});
        shell->start();
        return *shell;
    }
    std::vector<std::string> shownPaths() const {
        std::vector<std::string> paths;
        if (const auto *found = vm.state().as<app::State::LeftoverScanned>()) {
            for (const auto &item : engine::allItems(*found->files))
                paths.push_back(item.path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    std::vector<std::string> inkwellPaths() const {
        return {(system.cache() / "inkwell").native(), (system.config() / "inkwell").native()};
    }

    fixtures::TempDir tmp;
    fixtures::LinuxSystem system{tmp.path() / "system"};
    engine::Locations locations = system.locations();
    QSettings settings{QString::fromStdString((tmp.path() / "settings.ini").native()), QSettings::IniFormat};
    std::unique_ptr<app::AppStats> stats = app::AppStats::load();
    app::MainViewModel vm{locations, app::MainViewModelOptions{.stats = stats.get()}};
    std::unique_ptr<shell::AppShell> shell;
    engine::RemovalFinding finding;
    int stopped = 0; // the session's watcher asked to stop
};

TEST_F(RemovalWatchReviewTest, TheStartPanelListsTheFindingAndReviewShowsExactlyItsFiles) {
    auto &shell = startShell();
    auto *row = shell.window().findChild<QWidget *>(QStringLiteral("removalFinding"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("removalFindingText"))->text(),
              QStringLiteral("inkwell left 3 KB behind"));
    auto *review = row->findChild<QWidget *>(QStringLiteral("reviewRemovalFinding"));
    QTest::mouseClick(review, Qt::LeftButton, {}, review->rect().center());
    ASSERT_TRUE(fixtures::waitForState(vm, [](const app::State &s) { return s.is<app::State::LeftoverScanned>(); }));
    // The other app's files are leftovers too, but not of this removal.
    EXPECT_EQ(shownPaths(), inkwellPaths());
    EXPECT_EQ(vm.resultsModel().tickedCount(), 0);
    EXPECT_TRUE(vm.removalFindings().empty());
    EXPECT_TRUE(shell.window().findChildren<QWidget *>(QStringLiteral("removalFinding")).isEmpty());
}

TEST_F(RemovalWatchReviewTest, AFindingMadeWhileTheWindowIsOpenShowsAtOnce) {
    engine::forgetRemovalFinding(engine::brushwickDataFolder(locations), finding.id);
    auto &shell = startShell();
    EXPECT_TRUE(shell.window().findChildren<QWidget *>(QStringLiteral("removalFinding")).isEmpty());
    ASSERT_TRUE(engine::addRemovalFinding(engine::brushwickDataFolder(locations), finding));
    EXPECT_TRUE(fixtures::waitUntil(
        [&] { return shell.window().findChildren<QWidget *>(QStringLiteral("removalFinding")).size() == 1; }));
}

TEST_F(RemovalWatchReviewTest, TheNoticesReviewOpensTheWindowOnThatFindingOnce) {
    auto &shell = startShell();
    EXPECT_TRUE(shell.reviewRemovalFinding(finding.id));
    ASSERT_TRUE(fixtures::waitForState(vm, [](const app::State &s) { return s.is<app::State::LeftoverScanned>(); }));
    EXPECT_EQ(shownPaths(), inkwellPaths());
    vm.reset();
    // Reviewed once; an id nobody kept changes nothing.
    EXPECT_FALSE(shell.reviewRemovalFinding(finding.id));
    EXPECT_FALSE(shell.reviewRemovalFinding(QUuid::createUuid()));
    EXPECT_TRUE(vm.state().is<app::State::Idle>());
}

TEST_F(RemovalWatchReviewTest, ThePreferencesSwitchTheWatcherOnAndOff) {
    auto &shell = startShell();
    shell.showPreferences();
    auto *toggle = shell.preferences()->findChild<QCheckBox *>(QStringLiteral("removalWatch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isChecked()) << "off until the user turns it on";
    const fs::path entry = tmp.path() / "autostart" / app::RemovalWatchSetting::kEntryName;
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(fs::exists(entry));
    EXPECT_EQ(stopped, 0);
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(stopped, 1);
}

} // namespace
