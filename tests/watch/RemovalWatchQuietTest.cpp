// SPDX-License-Identifier: GPL-3.0-or-later
// What the removal watcher does not say, and what it survives: apps whose
// files are excluded or that left nothing, a flood of changes, hostile
// package databases and folders replaced by links; and a session without a
// notification server, where its findings wait for the window.
#include "app/MainViewModel.h"
#include "app/RemovalWatcher.h"
#include "engine/ExclusionStorage.h"
#include "engine/RemovalWatch.h"
#include "platform/DesktopNotifications.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The upper bound of each wait on the watcher, one minute in milliseconds. It is far above the
// settle times of 200 and 300 ms, so a slow machine does not fail a test that would pass a little
// later.
constexpr int kWaitMs = 60000;

// Makes the parent folders and replaces any earlier file. The size is exact, which the texts rely
// on: 4000 bytes are later expected as "4 KB".
void writeFile(const fs::path &path, std::size_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

// Collects what a watcher reports, for tests that count looks. The connected lambdas hold `this`,
// so an object must stay where it was built and must not be copied. Build it before the watcher
// starts, or the first look may be missed.
struct Looks {
    explicit Looks(app::RemovalWatcher &watcher) : watcher(watcher) {
        QObject::connect(&watcher, &app::RemovalWatcher::checked,
                         [this](const engine::RemovalCheck &check) { checks.push_back(check); });
        QObject::connect(&watcher, &app::RemovalWatcher::noticeFailed,
                         [this](const QUuid &id, const QString &) { failed.push_back(id); });
    }
    // `count` is the total since construction, not the number of new looks: await(2) after
    // await(1) waits for one more, and returns true at once if two have already come.
    bool await(std::size_t count) {
        return fixtures::waitUntil([&] { return checks.size() >= count; }, kWaitMs);
    }
    // Both halves are needed: between a change and its look the watcher is settling but not
    // checking, and during the look it is the other way round. After await() another look may
    // still be pending, so tests ask for this before they judge the final state.
    bool idle() const { return !watcher.isSettling() && !watcher.isChecking(); }
    app::RemovalWatcher &watcher;
    std::vector<engine::RemovalCheck> checks;
    std::vector<QUuid> failed;
};

// A launcher of the user's own and the program it starts, both in the home.
struct UserApp {
    // `name` serves as program name, launcher file name and shown name alike. For "inkwell" that
    // gives bin/inkwell in the home and inkwell.desktop, whose Exec is the program's full path, so
    // the lookup does not depend on PATH.
    UserApp(fixtures::LinuxSystem &system, const std::string &name) : system(system), name(name) {
        system.executable(system.home() / "bin" / name);
        entry = system.userEntry(name + ".desktop", "Type=Application\nName=" + name +
                                                        "\nExec=" + (system.home() / "bin" / name).native() + "\n");
    }
    // Takes away both files, which is what makes the app count as removed with leftovers; one of
    // the cases below removes `entry` alone and expects no finding. Files in the config, cache or
    // data folders are left as they are.
    void remove() const {
        fs::remove(entry);
        fs::remove(system.home() / "bin" / name);
    }
    // Only a reference, so the system has to outlive the app; the tests declare it first.
    fixtures::LinuxSystem &system;
    std::string name;
    fs::path entry;
};

// Whether `folder` is watched for changes of `name` (every entry when `name` is empty).
bool watchesFor(const std::vector<engine::WatchedFolder> &folders, const fs::path &folder, const std::string &name) {
    return std::any_of(folders.begin(), folders.end(), [&](const engine::WatchedFolder &watched) {
        // The folder must match exactly, and so must the kind of watch. A folder watched for every
        // entry answers only to an empty `name`: asked for "applications" it gives false, although
        // such a change would be seen there. A folder with a list of names answers only to names
        // on that list.
        return watched.folder == folder &&
               (watched.names.empty()
                    ? name.empty()
                    : std::find(watched.names.begin(), watched.names.end(), name) != watched.names.end());
    });
}

engine::RemovalCheck lastLook(const Looks &looks) {
    // An empty check stands in while no look has ended, so this can be polled from the start. The
    // answer is a copy, as a reference would dangle once another look makes the vector grow.
    return looks.checks.empty() ? engine::RemovalCheck{} : looks.checks.back();
}

// --- Cases in which nothing is said.

struct QuietCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char *name;
    // Changes the system after the first look; `app` is the app on record.
    std::function<void(fixtures::LinuxSystem &, const UserApp &, engine::ExclusionStorage &)> change;
    // Kept apart from the findings because the two differ: an app can be gone and still give
    // nothing to report, as in three of the four cases.
    bool gone; // whether the app counts as gone
};

class RemovalWatchQuietTest : public ::testing::TestWithParam<QuietCase> {};

// Silence is checked on each way out: the look's findings, failed notices and the stored record.
// The count of gone apps shows that the look did notice the change and still had nothing to say.
TEST_P(RemovalWatchQuietTest, SaysNothing) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem system(tmp.path());
    const UserApp app(system, "inkwell");
    // Handed to the watcher by address, so it is declared first and destroyed after it.
    engine::ExclusionStorage exclusions;
    const auto locations = system.locations();
    app::RemovalWatcher watcher(locations, {.settle = std::chrono::milliseconds(200), .exclusions = &exclusions});
    Looks looks(watcher);
    watcher.start();
    ASSERT_TRUE(looks.await(1));
    GetParam().change(system, app, exclusions);
    // Each case has to cause a second look. Without this wait the test would also pass if the
    // watcher had simply slept through the change.
    ASSERT_TRUE(looks.await(2));
    ASSERT_TRUE(fixtures::waitUntil([&] { return looks.idle(); }, kWaitMs));
    const auto look = lastLook(looks);
    EXPECT_EQ(look.gone.size(), GetParam().gone ? 1u : 0u);
    EXPECT_TRUE(look.findings.empty());
    EXPECT_TRUE(looks.failed.empty());
    EXPECT_TRUE(engine::readRemovalFindings(engine::brushwickDataFolder(locations)).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalWatchQuietTest,
    ::testing::Values(
        QuietCase{"AllItsFilesAreExcluded",
                  [](fixtures::LinuxSystem &system, const UserApp &app, engine::ExclusionStorage &exclusions) {
                      // Two folders in different places carry the app's name, and the single
                      // exclusion "inkwell" has to cover both. Without it this would be an
                      // ordinary finding.
                      writeFile(system.config() / "inkwell" / "settings.ini", 4000);
                      writeFile(system.cache() / "inkwell" / "cache.bin", 9000);
                      // Adding runs asynchronously. It must be finished before the app goes, or
                      // the look could run without the exclusion and report the files.
                      exclusions.addExclusion(QStringLiteral("inkwell")).waitForFinished();
                      app.remove();
                  },
                  true},
        QuietCase{"ItLeftNothing",
                  [](fixtures::LinuxSystem &, const UserApp &app, engine::ExclusionStorage &) { app.remove(); }, true},
        QuietCase{"AnotherAppIsAdded",
                  [](fixtures::LinuxSystem &system, const UserApp &, engine::ExclusionStorage &) {
                      // The app on record has files but stays installed. Only the newcomer's
                      // launcher changes, which brings a look in which no app is gone.
                      writeFile(system.config() / "inkwell" / "settings.ini", 4000);
                      system.userEntry("newcomer.desktop", "Type=Application\nName=Newcomer\nExec=true\n");
                  },
                  false},
        QuietCase{"OnlyItsLauncherGoesItsProgramStays",
                  [](fixtures::LinuxSystem &system, const UserApp &app, engine::ExclusionStorage &) {
                      // There are files that could be reported, and the app does count as gone.
                      // The program still in bin is the one difference from a full removal, and it
                      // is enough to keep the finding back.
                      writeFile(system.config() / "inkwell" / "settings.ini", 4000);
                      fs::remove(app.entry);
                  },
                  true}),
    [](const ::testing::TestParamInfo<QuietCase> &info) { return std::string(info.param.name); });

// --- Each kind of app the watcher follows, as its own removal leaves it.

struct SourceCase {
    const char *name;
    // Installs the app and its files; answers the paths it leaves.
    std::function<std::vector<fs::path>(fixtures::LinuxSystem &)> install;
    // Must undo everything `install` added except the paths it answered. It gets only the system,
    // so it spells the paths out again; keep the two in step.
    std::function<void(fixtures::LinuxSystem &)> remove;
    // The name the finding must carry, which can differ from the file names: "Tux Rider" for the
    // snap tuxrider.
    const char *shownName;
};

class RemovalWatchSourcesTest : public ::testing::TestWithParam<SourceCase> {};

// Runs in two halves that share only the data folder. The watcher sees the removal and stores a
// finding; then a new view model loads it by its id and scans. The paths of that scan, not the
// watcher's own, are compared with what `install` said would be left.
TEST_P(RemovalWatchSourcesTest, ARemovalLeavesOneFindingWithExactlyItsFiles) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem system(tmp.path());
    auto left = GetParam().install(system);
    // Files of an app that stays.
    const UserApp stays(system, "keeper");
    // Named after an app that is still there, so a scan that reaches too far would show up as an
    // extra path at the end.
    writeFile(system.config() / "keeper" / "keeper.conf", 100);
    const auto locations = system.locations();
    app::RemovalWatcher watcher(locations, {.settle = std::chrono::milliseconds(200)});
    Looks looks(watcher);
    watcher.start();
    ASSERT_TRUE(looks.await(1));
    GetParam().remove(system);
    // A removal here takes two deletions, which may be seen in more than one look, so the test
    // waits for a finding instead of counting looks.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !lastLook(looks).findings.empty(); }, kWaitMs));
    ASSERT_TRUE(fixtures::waitUntil([&] { return looks.idle(); }, kWaitMs));
    const auto kept = engine::readRemovalFindings(engine::brushwickDataFolder(locations));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().app.name, QString::fromLatin1(GetParam().shownName));

    app::MainViewModel vm(locations);
    ASSERT_TRUE(vm.reviewRemovalFinding(kept.front().id));
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.isScanning(); }, kWaitMs));
    // The answer is null when the scan ended in any other state, hence the check before it is
    // used.
    const auto *found = vm.state().as<app::State::LeftoverScanned>();
    ASSERT_NE(found, nullptr);
    std::vector<std::string> paths;
    for (const auto &item : engine::allItems(*found->files))
        paths.push_back(item.path);
    std::vector<std::string> wanted;
    for (const auto &path : left)
        wanted.push_back(path.native());
    // The order of the results does not matter here, but the comparison of the sorted lists is
    // strict: a missing path, an extra one and a duplicate each fail it.
    std::sort(paths.begin(), paths.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(paths, wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalWatchSourcesTest,
    ::testing::Values(
        SourceCase{"ASnap",
                   [](fixtures::LinuxSystem &system) {
                       system.snap("tuxrider", "1.2", "Type=Application\nName=Tux Rider\nExec=tuxrider\n");
                       // The file lies in a revision folder, yet the expected leftover is the
                       // snap's whole folder one level above it, reported as a single path.
                       writeFile(system.home() / "snap" / "tuxrider" / "42" / "scores", 3000);
                       return std::vector<fs::path>{system.home() / "snap" / "tuxrider"};
                   },
                   [](fixtures::LinuxSystem &system) {
                       // A snap shows in two places, its folder under /snap and the launcher in
                       // snapd's own applications folder. Both have to go.
                       fs::remove_all(system.sys("/snap/tuxrider"));
                       fs::remove(system.sys("/var/lib/snapd/desktop/applications/tuxrider_tuxrider.desktop"));
                   },
                   "Tux Rider"},
        // As an integration tool leaves one: the file and its launcher, which go together.
        SourceCase{"AnAppImage",
                   [](fixtures::LinuxSystem &system) {
                       // The file name carries a version and an architecture, and the launcher a
                       // prefix. The config folder has neither: it is called Zettelkram, like the
                       // launcher's Name and StartupWMClass.
                       const auto image =
                           system.executable(system.home() / "Applications" / "Zettelkram-2.1-x86_64.AppImage");
                       // %U is a placeholder for the addresses an app is opened with, so the Exec
                       // line holds more than the path of the image.
                       system.userEntry("appimagekit-zettelkram.desktop",
                                        "Type=Application\nName=Zettelkram\nExec=" + image.native() +
                                            " %U\nStartupWMClass=Zettelkram\n");
                       writeFile(system.config() / "Zettelkram" / "config.json", 2000);
                       return std::vector<fs::path>{system.config() / "Zettelkram"};
                   },
                   [](fixtures::LinuxSystem &system) {
                       fs::remove(system.home() / "Applications" / "Zettelkram-2.1-x86_64.AppImage");
                       fs::remove(system.data() / "applications" / "appimagekit-zettelkram.desktop");
                   },
                   "Zettelkram"},
        SourceCase{"AUserLauncher",
                   [](fixtures::LinuxSystem &system) {
                       // A temporary is enough: the constructor writes the files and there is no
                       // destructor that takes them back.
                       UserApp(system, "inkwell");
                       // Files in two base folders, data and state, are two leftovers of the same
                       // single finding.
                       writeFile(system.data() / "inkwell" / "library.db", 5000);
                       writeFile(system.state() / "inkwell" / "history", 500);
                       return std::vector<fs::path>{system.data() / "inkwell", system.state() / "inkwell"};
                   },
                   [](fixtures::LinuxSystem &system) {
                       fs::remove(system.data() / "applications" / "inkwell.desktop");
                       fs::remove(system.home() / "bin" / "inkwell");
                   },
                   "inkwell"}),
    [](const ::testing::TestParamInfo<SourceCase> &info) { return std::string(info.param.name); });

// --- A flood, hostile input, links.

TEST(RemovalWatchFloodTest, AFloodOfChangesIsOneLookAndOneFinding) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem system(tmp.path());
    const UserApp app(system, "inkwell");
    writeFile(system.config() / "inkwell" / "settings.ini", 4000);
    const auto locations = system.locations();
    // All the changes below have to fall into one settling period, so it is a little longer than
    // in the other tests of this file.
    app::RemovalWatcher watcher(locations, {.settle = std::chrono::milliseconds(300)});
    Looks looks(watcher);
    watcher.start();
    ASSERT_TRUE(looks.await(1));
    // An upgrade of everything at once: launchers come and go, the status file is rewritten again and again.
    const fs::path status = system.root() / "var/lib/dpkg/status";
    // Each round makes and deletes a launcher and replaces the status file, so 300 rounds are at
    // least 900 changes in watched places.
    for (int i = 0; i < 300; ++i) {
        const auto entry = system.userEntry("churn-" + std::to_string(i) + ".desktop",
                                            "Type=Application\nName=Churn\nNoDisplay=true\nExec=true\n");
        fs::remove(entry);
        // Written beside the real file and renamed over it, as dpkg does. A reader sees the old or
        // the new text, never half of one, and the watcher sees the file replaced, not modified.
        const fs::path next = status.native() + "-new";
        std::ofstream(next) << "Package: churn\nStatus: install ok installed\nVersion: " << i << "\n";
        fs::rename(next, status);
    }
    // Follows the loop without a wait, so the one real removal is buried in the same burst as the
    // noise.
    app.remove();
    ASSERT_TRUE(looks.await(2));
    ASSERT_TRUE(fixtures::waitUntil([&] { return looks.idle(); }, kWaitMs));
    // One look at the start and one for the whole flood. This is counted after the watcher is
    // idle, so a look that came late would be included.
    EXPECT_EQ(looks.checks.size(), 2u);
    // The churn launchers came and went between two looks and were on record in neither, so they
    // cannot be reported as removed.
    ASSERT_EQ(lastLook(looks).findings.size(), 1u);
    EXPECT_EQ(lastLook(looks).findings.front().app.identifier, QStringLiteral("inkwell"));
    // Quiet again: nothing is armed, so an idle watcher wakes for nothing.
    EXPECT_FALSE(watcher.isSettling());
}

TEST(RemovalWatchHostileTest, AHugeOrBrokenStatusFileAndALinkedFolderChangeNothing) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem system(tmp.path());
    const UserApp app(system, "inkwell");
    writeFile(system.config() / "inkwell" / "settings.ini", 4000);
    const auto locations = system.locations();
    app::RemovalWatcher watcher(locations, {.settle = std::chrono::milliseconds(200)});
    Looks looks(watcher);
    watcher.start();
    ASSERT_TRUE(looks.await(1));

    // 40 MB of stanzas, control bytes and lines without end.
    {
        // The inner block closes the stream, so that all of the text is written out before the
        // file is renamed.
        std::ofstream status(system.root() / "var/lib/dpkg/status-new", std::ios::binary);
        // One stanza: a package name with a control byte and bytes that are not valid UTF-8, a
        // status, a line of 4000 colons and a blank line, 4052 bytes together. The loop stops at
        // the first total of 40,000,000 or more, which is 9872 stanzas or 40,001,344 bytes.
        const std::string junk =
            "Package: \x01\xff\xfe inkwell\nStatus: install ok installed\n" + std::string(4000, ':') + "\n\n";
        for (std::size_t written = 0; written < 40'000'000; written += junk.size())
            status << junk;
    }
    fs::rename(system.root() / "var/lib/dpkg/status-new", system.root() / "var/lib/dpkg/status");
    ASSERT_TRUE(looks.await(2));

    // The user's applications folder becomes a link to a copy of itself.
    const fs::path applications = system.data() / "applications";
    // The launcher can still be reached by its old path, now through the link, and the program was
    // not touched. So the app has not gone and no look may report it.
    fs::rename(applications, system.data() / "applications-real");
    fs::create_directory_symlink(system.data() / "applications-real", applications);
    ASSERT_TRUE(looks.await(3));
    ASSERT_TRUE(fixtures::waitUntil([&] { return looks.idle(); }, kWaitMs));
    // Goes over all the looks, not just the last, since a false finding in the second could be
    // followed by an empty third.
    for (const auto &look : looks.checks)
        EXPECT_TRUE(look.findings.empty());
    // The link is watched as an entry of its folder, never followed.
    const auto folders = engine::removalWatchFolders(locations);
    EXPECT_TRUE(watchesFor(folders, system.data(), "applications"));
    // The empty name asks for a watch on every entry, which is how a real folder would be watched.
    EXPECT_FALSE(watchesFor(folders, applications, ""));
    EXPECT_TRUE(fs::exists(system.config() / "inkwell" / "settings.ini"));
}

struct FolderCase {
    const char *name;
    // Puts something, or nothing, at `target` before the folders to watch are worked out.
    std::function<void(const fs::path &target)> make;
    // What is watched (the test's folder when empty), and for which name.
    std::string watched;
    // Empty when every entry counts, as for a real folder; otherwise the missing or linked name to
    // look for in its parent.
    std::string entry;
};

class RemovalWatchFoldersTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RemovalWatchFoldersTest, AFolderOrItsNearestRealAncestorIsWatched) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem system(tmp.path());
    const fs::path snap = system.root() / "snap";
    // Has to come before the next call, whose answer depends on what is on disk at that moment.
    GetParam().make(snap);
    const auto folders = engine::removalWatchFolders(system.locations());
    // With `watched` empty the expected folder is the system's root, the parent of snap. That is
    // so for a missing folder and for a link: in both, a change can only be seen as a change of
    // the entry "snap".
    const fs::path folder = GetParam().watched.empty() ? system.root() : system.root() / GetParam().watched;
    EXPECT_TRUE(watchesFor(folders, folder, GetParam().entry)) << folder;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemovalWatchFoldersTest,
    ::testing::Values(FolderCase{"ARealFolder", [](const fs::path &snap) { fs::create_directories(snap); }, "snap", ""},
                      FolderCase{"AMissingFolder", [](const fs::path &) {}, "", "snap"},
                      FolderCase{"ALink",
                                 [](const fs::path &snap) {
                                     // The link gets a real target, so the case shows that even a
                                     // link that works is not followed.
                                     fs::create_directories(snap.parent_path() / "elsewhere");
                                     fs::create_directory_symlink(snap.parent_path() / "elsewhere", snap);
                                 },
                                 "", "snap"}),
    [](const ::testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

TEST(RemovalWatchFindingsTest, ADamagedOrOverfullRecordKeepsWhatIsSound) {
    fixtures::TempDir tmp;
    const fs::path data = tmp.path();
    // The number goes into the identifier, so the test can tell which findings survive: finding(5)
    // is "app5" with 5000 bytes.
    const auto finding = [](int i) {
        return engine::RemovalFinding{QUuid::createUuid(),
                                      {QStringLiteral("app%1").arg(i), QStringLiteral("App %1").arg(i), {"app"}, {}},
                                      QDateTime::currentDateTimeUtc(),
                                      1000 * i,
                                      1,
                                      false};
    };
    // Adding beyond the limit succeeds and pushes out the oldest. Of app0 to app24 the first five
    // are dropped, so app5 is at the front and app24, the newest, at the back.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(engine::addRemovalFinding(data, finding(i)));
    auto kept = engine::readRemovalFindings(data);
    ASSERT_EQ(kept.size(), engine::kMaxRemovalFindings);
    EXPECT_EQ(kept.front().app.identifier, QStringLiteral("app5"));
    EXPECT_EQ(kept.back().app.identifier, QStringLiteral("app24"));
    EXPECT_TRUE(engine::markRemovalFindingNotified(data, kept.back().id));
    // Looked up afresh, because `kept` is a copy from before the mark and does not change with the
    // file.
    EXPECT_TRUE(engine::removalFinding(data, kept.back().id)->notified);
    EXPECT_TRUE(engine::forgetRemovalFinding(data, kept.back().id));
    EXPECT_FALSE(engine::removalFinding(data, kept.back().id));

    // From the outside in: no text, no JSON, a wrong type for the list, a wrong type for the
    // whole. The last text is well formed, but each of its three entries has one flaw: an id that
    // is no UUID, a key that is not normalised, a negative size. All must be dropped, so each text
    // reads as an empty record.
    for (const char *text : {"", "not json", "{\"findings\": 7}", "[1,2,3]",
                             "{\"findings\": [{\"id\": \"nope\", \"identifier\": \"x\", \"keys\": [\"x\"], "
                             "\"bytes\": \"1\"}, {\"id\": \"6f1c1e5e-4b7a-4d8e-9d7e-0a1b2c3d4e5f\", "
                             "\"identifier\": \"y\", \"keys\": [\"Not Normalised\"], \"bytes\": \"1\"}, "
                             "{\"id\": \"6f1c1e5e-4b7a-4d8e-9d7e-0a1b2c3d4e5f\", \"identifier\": \"z\", "
                             "\"keys\": [\"z1\"], \"bytes\": \"-5\"}]}"}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before it is read.
        std::ofstream(engine::removalFindingsFile(data), std::ios::trunc) << text;
        EXPECT_TRUE(engine::readRemovalFindings(data).empty()) << text;
    }
}

// --- No notification server on the bus.

TEST(RemovalWatchNoServerTest, TheFindingIsKeptAndTheStartPanelOffersIt) {
    if (const auto why = fixtures::NotificationServer::whyUnavailable())
        GTEST_SKIP() << *why;
    fixtures::TempDir tmp;
    // `false` leaves the bus without a notification server.
    fixtures::NotificationServer bus(tmp.path(), false);
    ASSERT_EQ(bus.startError(), "");
    platform::DesktopNotifications notifications(bus.bus());
    // Kept below its own folder, because the bus uses the temporary folder as well.
    fixtures::LinuxSystem system(tmp.path() / "system");
    const UserApp app(system, "inkwell");
    writeFile(system.config() / "inkwell" / "settings.ini", 4000);
    const auto locations = system.locations();
    app::RemovalWatcher watcher(locations, {.settle = std::chrono::milliseconds(200), .notifications = &notifications});
    Looks looks(watcher);
    watcher.start();
    ASSERT_TRUE(looks.await(1));
    app.remove();
    // The failed notice is the event to wait for, as no notice can be shown here.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !looks.failed.empty(); }, kWaitMs));
    ASSERT_EQ(looks.failed.size(), 1u);
    const auto kept = engine::readRemovalFindings(engine::brushwickDataFolder(locations));
    ASSERT_EQ(kept.size(), 1u);
    // Still unmarked, since no notice reached the user. The finding was stored all the same.
    EXPECT_FALSE(kept.front().notified);
    EXPECT_EQ(engine::removalFindingText(kept.front()), QStringLiteral("inkwell left 4 KB behind"));

    // The next time the window opens.
    app::MainViewModel vm(locations);
    // This view model has never met the watcher, so what it offers can only come from the stored
    // record.
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.removalFindings().size(), 1u);
    // Dismissing ends the offer only; the app's files stay, as the last check shows.
    vm.dismissRemovalFinding(kept.front().id);
    EXPECT_TRUE(vm.removalFindings().empty());
    EXPECT_TRUE(fs::exists(system.config() / "inkwell" / "settings.ini"));
}

} // namespace
