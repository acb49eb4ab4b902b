// SPDX-License-Identifier: GPL-3.0-or-later
// The removal watcher with real components: a session bus and dunst of the
// test's own, packages installed and removed by the real dpkg into a
// system below the test's folder, and a Flatpak user installation built
// offline and uninstalled by the real flatpak program.
#include "engine/RemovalWatch.h"
#include "app/MainViewModel.h"
#include "app/RemovalWatcher.h"
#include "engine/ExclusionStorage.h"
#include "platform/ByteCountFormatter.h"
#include "platform/DesktopNotifications.h"
#include "tests/support/DpkgRoot.h"
#include "tests/support/FlatpakSystem.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/TestHome.h"

#include <QDBusMessage>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 60000;

// Sizes are exact because the tests add them up and compare the sums with what a finding reports.
void writeFile(const fs::path &path, std::size_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// A package as a user installs one: a launcher and its program.
fixtures::TestPackage appPackage(const std::string &name, const std::string &shownName) {
    // The launcher starts the program by its bare name, which is the file the same package puts in
    // /usr/bin. Removing the package therefore takes both.
    return {name,
            "",
            {{"/usr/share/applications/" + name + ".desktop",
              "[Desktop Entry]\nType=Application\nName=" + shownName + "\nExec=" + name + "\n", false},
             {"/usr/bin/" + name, "#!/bin/sh\n", true}}};
}

// A review program that writes down how it was started.
fs::path recordingProgram(const fs::path &folder) {
    const fs::path program = folder / "review";
    // The script writes each argument on a line of its own to a file named after itself, so
    // "review" leaves "review.args" beside it. The stream is closed at the end of the statement; a
    // file still open for writing could not be executed.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n";
    // Replaces the permissions as a whole. Without the execute bit the watcher could not start the
    // script.
    fs::permissions(program, fs::perms::owner_all);
    return program;
}

QStringList recordedArguments(const fs::path &program) {
    QFile file(QString::fromStdString(program.native() + ".args"));
    // No file yet means the program has not run. The empty answer lets a test poll until it has.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A watcher over `locations` whose looks a test can count and await.
struct Watch {
    Watch(const engine::Locations &locations, app::RemovalWatcher::Options options)
        : watcher(locations, [&] {
              // Overrides whatever settle time the caller passed. It is done inside the
              // initialiser because the watcher takes its options when it is constructed.
              options.settle = std::chrono::milliseconds(300);
              return options;
          }()) {
        QObject::connect(&watcher, &app::RemovalWatcher::checked,
                         [this](const engine::RemovalCheck &check) { checks.push_back(check); });
        // Both lists grow together, so notices[i] is the server's number for the finding shown[i].
        QObject::connect(&watcher, &app::RemovalWatcher::noticeShown, [this](const QUuid &id, quint32 notice) {
            shown.push_back(id);
            notices.push_back(notice);
        });
        QObject::connect(&watcher, &app::RemovalWatcher::noticeFailed,
                         [this](const QUuid &id, const QString &) { failed.push_back(id); });
        QObject::connect(&watcher, &app::RemovalWatcher::reviewStarted,
                         [this](const QUuid &id) { reviewed.push_back(id); });
    }
    // Starts and waits for the first look.
    bool start() {
        // The slots are connected in the constructor, so the first look cannot slip by uncounted.
        // The answer is false if it does not come in time.
        watcher.start();
        return awaitLooks(1);
    }
    // Counts all looks since construction, the first one included.
    bool awaitLooks(std::size_t count) {
        return fixtures::waitUntil([&] { return checks.size() >= count; }, kWaitMs);
    }
    // Nothing armed or running: no other look will come by itself.
    bool idle() const { return !watcher.isSettling() && !watcher.isChecking(); }

    app::RemovalWatcher watcher;
    std::vector<engine::RemovalCheck> checks;
    std::vector<QUuid> shown, failed, reviewed;
    std::vector<quint32> notices;
};

// The review the window makes of a finding (brushwick --review-leftovers ID).
engine::GroupedResults reviewInWindow(const engine::Locations &locations, const QUuid &id, bool *ticked = nullptr) {
    app::MainViewModel vm(locations);
    vm.refreshInstalledApps();
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing. The
    // code after it must therefore cope with a failed scan, as the last line does.
    EXPECT_TRUE(vm.reviewRemovalFinding(id));
    EXPECT_TRUE(fixtures::waitUntil([&] { return !vm.isScanning(); }, kWaitMs));
    const auto *found = vm.state().as<app::State::LeftoverScanned>();
    EXPECT_NE(found, nullptr);
    if (ticked)
        *ticked = !vm.resultsModel().tickedPaths().empty();
    // Reviewed: it is no longer offered.
    EXPECT_TRUE(vm.removalFindings().empty());
    // Returned by value, since the view model that owns the results ends with this function.
    return found ? found->files.get() : engine::GroupedResults{};
}

std::vector<std::string> paths(const engine::GroupedResults &results) {
    std::vector<std::string> list;
    for (const auto &item : engine::allItems(results))
        list.push_back(item.path);
    // Sorted, so that callers can compare with a fixed list; they have to write that list in
    // sorted order too.
    std::sort(list.begin(), list.end());
    return list;
}

class RemovalWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fixtures::NotificationServer::whyUnavailable())
            GTEST_SKIP() << *why;
        // The bus gets a folder of its own, apart from the systems that the tests build beside it.
        fs::create_directories(tmp.path() / "session");
        server = std::make_unique<fixtures::NotificationServer>(tmp.path() / "session");
        ASSERT_EQ(server->startError(), "");
        notifications = std::make_unique<platform::DesktopNotifications>(server->bus());
    }

    // The order matters at the end: the members are destroyed from the last to the first, so the
    // notifications go before the bus they use, and the folder goes last.
    fixtures::TempDir tmp;
    std::unique_ptr<fixtures::NotificationServer> server;
    std::unique_ptr<platform::DesktopNotifications> notifications;
};

TEST_F(RemovalWatchTest, APackageRemovedWithDpkgShowsOneNoticeAndReviewOpensItsLeftovers) {
    if (const auto why = fixtures::DpkgRoot::whyUnavailable())
        GTEST_SKIP() << *why;
    fixtures::LinuxSystem system(tmp.path() / "system");
    const fixtures::DpkgRoot dpkg(system.root());
    ASSERT_EQ(dpkg.install(appPackage("zapnotes", "Zap Notes")), "");
    // 3,100,000 bytes here and 20,000 in the cache make the 3,120,000 that the finding must
    // report, shown as "3.1 MB".
    writeFile(system.config() / "zapnotes" / "notes.db", 3'100'000);
    writeFile(system.cache() / "zapnotes" / "thumbs", 20'000);
    // Another app's files stay out of it.
    ASSERT_EQ(dpkg.install(appPackage("otherpad", "Other Pad")), "");
    writeFile(system.config() / "otherpad" / "settings", 100);
    const auto locations = system.locations();
    const auto review = recordingProgram(tmp.path());

    Watch watch(locations, {.reviewProgram = review, .notifications = notifications.get()});
    ASSERT_TRUE(watch.start());
    // The first look only records what is installed; with nothing to compare with, it cannot
    // report a removal.
    EXPECT_TRUE(watch.checks.front().firstLook);
    EXPECT_TRUE(watch.checks.front().findings.empty());

    ASSERT_EQ(dpkg.remove("zapnotes"), "");
    ASSERT_TRUE(fixtures::waitUntil([&] { return !watch.shown.empty(); }, kWaitMs));
    // Waits out any look still to come, so that a second notice for the same removal would be
    // counted below.
    ASSERT_TRUE(fixtures::waitUntil([&] { return watch.idle(); }, kWaitMs));
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(server->displayed(), 1);
    // Fetched from the record by the id the signal gave, which shows that the finding is stored
    // under the same id as its notice.
    const auto finding = engine::removalFinding(engine::brushwickDataFolder(locations), watch.shown.front());
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->app.name, QStringLiteral("Zap Notes"));
    EXPECT_EQ(finding->bytes, 3'120'000);

    // The click on the notice starts the window on that finding, and the notice goes.
    ASSERT_TRUE(server->clickNewest());
    // The program runs as a process of its own, so its record appears some time after the click.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !recordedArguments(review).isEmpty(); }, kWaitMs));
    EXPECT_EQ(recordedArguments(review),
              QStringList({QStringLiteral("--review-leftovers"), finding->id.toString(QUuid::WithoutBraces)}));
    ASSERT_TRUE(fixtures::waitUntil([&] { return server->displayed() == 0; }, kWaitMs));
    EXPECT_EQ(server->closedSummaries(), QStringList{QStringLiteral("Zap Notes left 3.1 MB behind")});

    // Starts as true, so the check below passes only if the review really set it to false.
    bool ticked = true;
    const auto results = reviewInWindow(locations, finding->id, &ticked);
    EXPECT_EQ(paths(results), (std::vector<std::string>{(system.cache() / "zapnotes").native(),
                                                        (system.config() / "zapnotes").native()}));
    EXPECT_FALSE(ticked) << "the leftover scan ticks nothing";
    EXPECT_TRUE(fs::exists(system.config() / "zapnotes" / "notes.db")) << "nothing moves without the user";
}

TEST_F(RemovalWatchTest, AFlatpakUninstalledFromAUserInstallationShowsOneNotice) {
    if (const auto why = fixtures::FlatpakSystem::whyUnavailable())
        GTEST_SKIP() << *why;
    fixtures::FlatpakSystem flatpak(tmp.path() / "flatpak");
    ASSERT_EQ(flatpak.startError(), "");
    // Makes the data folder worth reporting; the folder as a whole is the leftover expected at the
    // end.
    writeFile(flatpak.dataFolder() / "data" / "library.db", 2'500'000);
    const auto locations = flatpak.locations();
    Watch watch(locations, {.reviewProgram = recordingProgram(tmp.path()), .notifications = notifications.get()});
    ASSERT_TRUE(watch.start());

    ASSERT_TRUE(flatpak.uninstallBehindOurBack());
    ASSERT_TRUE(fixtures::waitUntil([&] { return !watch.shown.empty(); }, kWaitMs));
    ASSERT_TRUE(fixtures::waitUntil([&] { return watch.idle(); }, kWaitMs));
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(server->displayed(), 1);
    // The size is measured on disk and not taken from the number above, so anything else in the
    // data folder is included in the expected text.
    const auto expected = QStringLiteral("%1 left %2 behind")
                              .arg(QString::fromLatin1(fixtures::FlatpakSystem::appName),
                                   platform::formatByteCount(engine::directorySize(flatpak.dataFolder())));
    ASSERT_TRUE(server->clickNewest());
    ASSERT_TRUE(fixtures::waitUntil([&] { return server->displayed() == 0; }, kWaitMs));
    EXPECT_EQ(server->closedSummaries(), QStringList{expected});
    ASSERT_EQ(watch.reviewed.size(), 1u);
    // The id comes from the click itself, so the review is of the finding whose notice was
    // pressed.
    EXPECT_EQ(paths(reviewInWindow(locations, watch.reviewed.front())),
              std::vector<std::string>{flatpak.dataFolder().native()});
}

TEST_F(RemovalWatchTest, DismissForgetsTheFinding) {
    fixtures::LinuxSystem system(tmp.path() / "system");
    system.executable(system.home() / "bin" / "sketchbook");
    system.userEntry("sketchbook.desktop",
                     "Type=Application\nName=Sketchbook\nExec=" + (system.home() / "bin/sketchbook").native() + "\n");
    writeFile(system.data() / "sketchbook" / "canvas", 5000);
    const auto locations = system.locations();
    Watch watch(locations, {.reviewProgram = recordingProgram(tmp.path()), .notifications = notifications.get()});
    ASSERT_TRUE(watch.start());
    // Watch does not record this signal, so it gets a spy, set up before anything can cause it.
    QSignalSpy dismissed(&watch.watcher, &app::RemovalWatcher::dismissed);

    // The launcher and the program both go, so that the app counts as removed and not just hidden
    // from the menu.
    fs::remove(system.data() / "applications" / "sketchbook.desktop");
    fs::remove(system.home() / "bin" / "sketchbook");
    ASSERT_TRUE(fixtures::waitUntil([&] { return !watch.shown.empty(); }, kWaitMs));
    const auto id = watch.shown.front();
    const auto data = engine::brushwickDataFolder(locations);
    // The finding has to exist at this point, or its absence after the dismissal would prove
    // nothing.
    EXPECT_TRUE(engine::removalFinding(data, id));
    // Another program on the bus cannot press it: only the server's signals
    // count. Sent first, a "review" it made would be taken before dunst's "dismiss".
    auto spoof =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    // The number of the notice and the key of the action, in the types the real signal has. Only
    // the sender differs from a genuine press.
    spoof << watch.notices.front() << QStringLiteral("review");
    ASSERT_TRUE(server->bus().send(spoof));
    // Wanted by its label, as a user would pick it, not by its key.
    ASSERT_TRUE(server->chooseAction(QStringLiteral("Dismiss")));
    ASSERT_TRUE(fixtures::waitUntil([&] { return dismissed.count() == 1; }, kWaitMs));
    EXPECT_FALSE(engine::removalFinding(data, id));
    // Together with the missing finding this shows which of the two signals counted: the dismissal
    // was obeyed and the forged review was not.
    EXPECT_TRUE(watch.reviewed.empty());
    EXPECT_TRUE(fs::exists(system.data() / "sketchbook" / "canvas"));
    ASSERT_TRUE(fixtures::waitUntil([&] { return server->displayed() == 0; }, kWaitMs));
    // 5000 bytes give "5 KB", as the units are decimal.
    EXPECT_EQ(server->closedSummaries(), QStringList{QStringLiteral("Sketchbook left 5 KB behind")});
}

} // namespace
