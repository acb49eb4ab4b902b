// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a packaged application with its files: the real view model over a
// home of its own, the machine's real dpkg, PackageKit, polkit and D-Bus.
#include "app/Uninstaller.h"
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "app/TrashJournal.h"
#include "app/UninstallNotes.h"
#include "engine/linux/LinuxAppFacts.h"
#include "tests/support/PackageKitSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs the uninstaller end to end: the tests install a small package, let the view model find and
// scan it, ask the uninstaller for a plan, then hand plan and files back to it for the removal.
// Every step is asynchronous, so each call is followed by a wait for its signal before the plan or
// report is read. The outcome is checked from several sides: the report, the package database, the
// files on disk and the view model's state. The last two tests need no package system and use
// plain TEST, so they run where the fixture's tests are skipped.
const std::string kApp = "brushwick-test-fixture-app";
// Installed only by the refusal test, as a package that depends on kApp.
const std::string kPlugin = "brushwick-test-fixture-plugin";

// A scan passes through busy states, and the trash works on its own beside them, so a result may
// be read only when all three checks are clear.
bool settled(const app::MainViewModel &vm) {
    return !vm.state().is<app::State::Scanning>() && !vm.state().is<app::State::LeftoverScanning>() &&
           !vm.trash().isBusy();
}

// Waits for the uninstaller's next `signal`; PackageKit's own transactions take seconds.
template <class Signal> bool awaitUninstaller(app::Uninstaller &uninstaller, Signal signal) {
    bool fired = false;
    const auto connection = QObject::connect(&uninstaller, signal, [&] { fired = true; });
    const bool done = fixtures::waitUntil([&] { return fired; }, 180000);
    // The lambda writes to a local variable, so the connection must end before this function
    // returns; a later signal would otherwise write to a dead stack slot.
    QObject::disconnect(connection);
    return done;
}

// Every state a removal reported, in order, each change once.
struct ProgressLog {
    std::vector<app::UninstallProgress> seen;
    explicit ProgressLog(app::Uninstaller &uninstaller) {
        QObject::connect(&uninstaller, &app::Uninstaller::progressChanged, &uninstaller, [this, &uninstaller] {
            // progress() is empty when no removal is running, and that change is signalled too;
            // only real states are kept.
            if (const auto &now = uninstaller.progress())
                seen.push_back(*now);
        });
    }
    bool saw(platform::RemovalStage stage) const {
        return std::any_of(seen.begin(), seen.end(), [&](const auto &p) { return p.stage == stage; });
    }
    // The stages in the order they came, repeats folded.
    std::vector<platform::RemovalStage> stages() const {
        std::vector<platform::RemovalStage> order;
        for (const auto &p : seen) {
            if (order.empty() || order.back() != p.stage)
                order.push_back(p.stage);
        }
        return order;
    }
    std::string text() const {
        std::string all;
        for (const auto &p : seen)
            all += p.line().toStdString() + "\n";
        return all;
    }
};

// The parent folders come first because an ofstream does not create them and would fail without a
// word. The temporary stream closes at the end of its statement, so the text is written out before
// the caller goes on.
void write(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A home of its own with the fixture app's settings and cache.
struct Home {
    fixtures::TempDir tmp;
    fs::path home = tmp.path() / "home";
    fs::path settings = home / ".config" / kApp;
    fs::path cache = home / ".cache" / kApp;
    Home() {
        write(settings / "settings.ini", "colour=blue\n");
        write(cache / "thumbs", "cached");
    }
};

class UninstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fixtures::PackageKitSystem::whyUnavailable())
            GTEST_SKIP() << *why;
        // Per test: its packages are gone and its daemons stopped before the next starts.
        system_ = std::make_unique<fixtures::PackageKitSystem>();
        ASSERT_TRUE(system_->startError().empty()) << system_->startError();
        // install() answers with an error text, empty on success, so a failure shows its reason in
        // the test output.
        ASSERT_EQ(system_->install(fixtures::PackageKitSystem::appPackage(kApp)), "");
    }

    // The fixture app as the catalogue lists it, scanned: its files are the results.
    const app::State::Scanned *scanApp(app::MainViewModel &vm) {
        vm.refreshInstalledApps();
        for (const auto &app : vm.installedApps()) {
            // Entries without Linux facts give a null pointer here, so it is tested before the
            // package name is read.
            if (engine::linuxFacts(app) && engine::linuxFacts(app)->packageName == kApp) {
                vm.pickApp(app);
                EXPECT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
                return vm.state().as<app::State::Scanned>();
            }
        }
        ADD_FAILURE() << "the catalogue does not list " << kApp;
        return nullptr;
    }

    // Runs after a skipped SetUp as well; resetting a null pointer does nothing.
    void TearDown() override { system_.reset(); }

    std::unique_ptr<fixtures::PackageKitSystem> system_;
};

TEST_F(UninstallerTest, RemovesThePackageAndTrashesItsFilesThenUndoBringsTheFilesBack) {
    Home home;
    app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(home.home));
    const auto *scanned = scanApp(vm);
    ASSERT_TRUE(scanned);
    ASSERT_TRUE(app::Uninstaller::canUninstall(scanned->app));
    const auto files = *scanned->files;
    ASSERT_EQ(engine::itemCount(files), 2u);

    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    uninstaller.plan(scanned->app);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
    // Copied, because the same plan is passed to uninstall() and must not change underneath the
    // test.
    const auto plan = *uninstaller.lastPlan();
    ASSERT_TRUE(plan.canProceed()) << plan.error.value_or(plan.refusal.value_or(QString())).toStdString();
    EXPECT_EQ(plan.packages, QStringList{QString::fromStdString(kApp)});
    // Planning asks PackageKit what would go without doing it, so the package must still be there
    // at this point.
    EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kApp)) << "a simulation removes nothing";

    ProgressLog log(uninstaller);
    uninstaller.uninstall(plan, files);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
    const auto report = *uninstaller.lastReport();
    EXPECT_TRUE(report.removed) << report.message.toStdString();
    EXPECT_EQ(report.trashedCount, 2);
    // PackageKit's own stages, in its order; a figure only where it gave one.
    // PackageKit sends its properties in batches, so a removal as quick as
    // this one may go from resolving straight to finishing.
    using platform::RemovalStage;
    const auto stages = log.stages();
    // Stops here when nothing was reported, as front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front(), RemovalStage::starting);
    EXPECT_EQ(stages.back(), RemovalStage::finishing) << log.text();
    const auto resolving = std::find(stages.begin(), stages.end(), RemovalStage::resolving);
    EXPECT_NE(resolving, stages.end()) << log.text();
    // Finds the first stage that comes after resolving, then checks that resolving does not return
    // from there on. Starting, resolving, finishing passes; starting, resolving, removing,
    // resolving, finishing does not.
    const auto past = std::find_if(stages.begin(), stages.end(), [](RemovalStage stage) {
        return stage == RemovalStage::removing || stage == RemovalStage::finishing;
    });
    EXPECT_EQ(std::find(past, stages.end(), RemovalStage::resolving), stages.end()) << log.text();
    for (const auto &p : log.seen) {
        const bool waits = p.stage == RemovalStage::starting || p.stage == RemovalStage::queued ||
                           p.stage == RemovalStage::waitingForAuthorisation;
        // In the three waiting stages the figure must be -1, meaning none is known. In the others
        // it may be -1 or anything from 0 to 100.
        EXPECT_TRUE(waits ? p.percent == -1 : p.percent >= -1 && p.percent <= 100) << p.line().toStdString();
        EXPECT_FALSE(p.status.isEmpty());
    }
    EXPECT_FALSE(uninstaller.progress()) << "no progress once finished";
    EXPECT_FALSE(fixtures::PackageKitSystem::isInstalled(kApp));
    EXPECT_FALSE(fs::exists(home.settings));
    EXPECT_FALSE(fs::exists(home.cache));
    ASSERT_TRUE(vm.state().is<app::State::Trashed>());

    // Journal and notes are opened afresh from the state folder, so this checks what was stored
    // and not what the view model holds in memory. It has to come before the undo, which empties
    // the history.
    const auto batches = app::TrashJournal(vm.locations().stateFolder).batches();
    ASSERT_FALSE(batches.empty());
    EXPECT_EQ(app::UninstallNotes(vm.locations().stateFolder).packageOf(batches.back().id),
              QString::fromStdString(kApp));

    vm.undoLastTrash();
    // Not being busy is not enough, as that may also hold before the undo has begun; the empty
    // history shows that the batch was really taken back.
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy() && vm.trash().history().empty(); }));
    EXPECT_TRUE(fs::exists(home.settings / "settings.ini"));
    EXPECT_TRUE(fs::exists(home.cache / "thumbs"));
}

TEST_F(UninstallerTest, RefusesWhenAnotherPackageDependsOnIt) {
    // The second field names the dependency: the plugin needs kApp, so removing kApp would take
    // the plugin along.
    ASSERT_EQ(system_->install({kPlugin, kApp, {{"/usr/share/" + kPlugin + "/README", "plugin\n", false}}}), "");
    Home home;
    app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(home.home));
    const auto *scanned = scanApp(vm);
    ASSERT_TRUE(scanned);
    const auto files = *scanned->files;

    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    uninstaller.plan(scanned->app);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
    const auto plan = *uninstaller.lastPlan();
    // A refusal is separate from an error: planning itself worked, but its result may not be
    // carried out. If planning failed instead, the error text is printed.
    ASSERT_TRUE(plan.refusal) << plan.error.value_or(QString()).toStdString();
    EXPECT_TRUE(plan.refusal->contains(QString::fromStdString(kPlugin))) << plan.refusal->toStdString();
    EXPECT_TRUE(plan.packages.contains(QString::fromStdString(kPlugin)));

    // The refused plan is handed over on purpose. uninstall() has to turn it down by itself and
    // still emit finished, or the wait below would time out.
    uninstaller.uninstall(plan, files);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
    EXPECT_FALSE(uninstaller.lastReport()->removed);
    EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kApp));
    EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kPlugin));
    EXPECT_TRUE(fs::exists(home.settings / "settings.ini")) << "a refusal moves nothing";
}

TEST_F(UninstallerTest, APackageRemovedBehindOurBackPutsTheFilesBackWithAClearMessage) {
    Home home;
    app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(home.home));
    const auto *scanned = scanApp(vm);
    ASSERT_TRUE(scanned);
    const auto files = *scanned->files;
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    uninstaller.plan(scanned->app);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
    const auto plan = *uninstaller.lastPlan();
    ASSERT_TRUE(plan.canProceed());

    // The package goes after the plan was made and before it is used, so the plan still says it
    // can proceed and only the removal itself can discover the change.
    ASSERT_TRUE(system_->purge(kApp));
    // Read before the removal as a baseline: files that go to the Trash and come back must leave
    // both totals where they were.
    const qint64 items = vm.stats().totalItemsTrashed(), bytes = vm.stats().totalBytesRecovered();
    uninstaller.uninstall(plan, files);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
    const auto report = *uninstaller.lastReport();
    EXPECT_FALSE(report.removed);
    EXPECT_TRUE(report.filesPutBack);
    // Nothing stayed in the Trash: nothing was recovered.
    EXPECT_EQ(vm.stats().totalItemsTrashed(), items);
    EXPECT_EQ(vm.stats().totalBytesRecovered(), bytes);
    EXPECT_TRUE(report.message.contains(QStringLiteral("was not removed"))) << report.message.toStdString();
    EXPECT_TRUE(report.message.contains(QStringLiteral("files were put back"))) << report.message.toStdString();
    EXPECT_TRUE(fs::exists(home.settings / "settings.ini"));
    EXPECT_TRUE(fs::exists(home.cache / "thumbs"));
    ASSERT_TRUE(vm.state().is<app::State::Error>());
}

// Another package manager holds dpkg's lock while the removal starts. It
// says so, with no figure, and goes on once the lock is free (PackageKit is
// asked again after it gives up); held past the removal's patience, the
// error is a sentence with PackageKit's words below, and the files come back.
TEST_F(UninstallerTest, ALockHeldByAnotherPackageManagerIsWaitedForAndSaidPlainly) {
    using platform::RemovalStage;
    for (const bool releaseWhileWaiting : {true, false}) {
        SCOPED_TRACE(releaseWhileWaiting ? "released while PackageKit waits" : "held until PackageKit gives up");
        // SetUp installs the package once, but the first pass removes it, so the second pass needs
        // it installed again.
        if (!fixtures::PackageKitSystem::isInstalled(kApp))
            ASSERT_EQ(system_->install(fixtures::PackageKitSystem::appPackage(kApp)), "");
        Home home;
        app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(home.home));
        const auto *scanned = scanApp(vm);
        ASSERT_TRUE(scanned);
        const auto files = *scanned->files;
        app::Uninstaller uninstaller(vm.trash());
        vm.follow(uninstaller);
        // Held for good, the removal gives up with PackageKit's first refusal.
        if (!releaseWhileWaiting)
            uninstaller.useLockPatience(std::chrono::milliseconds(0));
        uninstaller.plan(scanned->app);
        ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
        const auto plan = *uninstaller.lastPlan();
        ASSERT_TRUE(plan.canProceed()) << plan.error.value_or(QString()).toStdString();

        // Taken only after planning, so the lock meets the removal and not the simulation.
        ASSERT_EQ(system_->holdDpkgLock(), "");
        ProgressLog log(uninstaller);
        uninstaller.uninstall(plan, files);
        // Waits until the stage has been logged before the lock is released; releasing it earlier
        // could let the removal through without ever waiting.
        ASSERT_TRUE(fixtures::waitUntil([&] { return log.saw(RemovalStage::waitingForLock); }, 120000)) << log.text();
        const auto waiting = uninstaller.progress();
        ASSERT_TRUE(waiting);
        EXPECT_EQ(waiting->status, QStringLiteral("Waiting for the package manager lock"));
        EXPECT_TRUE(waiting->note.startsWith(QStringLiteral("Another package manager"))) << waiting->note.toStdString();
        EXPECT_EQ(waiting->percent, -1) << "no figure while it waits";
        if (releaseWhileWaiting)
            system_->releaseDpkgLock();
        ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
        // Frees the lock on the pass that held it to the end, so that dpkg can be used again by
        // the cleanup. On the other pass it was already released above.
        system_->releaseDpkgLock();
        const auto report = *uninstaller.lastReport();
        for (const auto &p : log.seen) {
            if (p.stage == RemovalStage::waitingForLock || p.stage == RemovalStage::starting)
                EXPECT_EQ(p.percent, -1) << p.line().toStdString();
        }
        if (releaseWhileWaiting) {
            EXPECT_TRUE(report.removed) << report.message.toStdString() << "\n" << report.detail.toStdString();
            // Reading front() and back() is sound here, as the wait above has already seen one
            // stage logged.
            const auto stages = log.stages();
            const auto lock = std::find(stages.begin(), stages.end(), RemovalStage::waitingForLock);
            EXPECT_EQ(stages.front(), RemovalStage::starting);
            EXPECT_EQ(stages.back(), RemovalStage::finishing) << log.text();
            EXPECT_NE(lock, stages.end());
            EXPECT_FALSE(fixtures::PackageKitSystem::isInstalled(kApp));
            continue;
        }
        EXPECT_FALSE(report.removed);
        EXPECT_EQ(report.failure, platform::RemovalFailure::locked) << report.message.toStdString();
        EXPECT_TRUE(report.message.startsWith(QStringLiteral("The package %1 was not removed. Another package manager")
                                                  .arg(QString::fromStdString(kApp))))
            << report.message.toStdString();
        // Fails only for a message without any lower-case letter, such as a bare error code in
        // capitals.
        EXPECT_NE(report.message, report.message.toUpper());
        EXPECT_TRUE(report.detail.contains(QStringLiteral("lock"), Qt::CaseInsensitive)) << report.detail.toStdString();
        // An empty detail would count as contained in every message, so this check leans on the
        // one above, which requires the word lock in it.
        EXPECT_FALSE(report.message.contains(report.detail)) << "PackageKit's words go below, not into the sentence";
        EXPECT_TRUE(report.filesPutBack);
        EXPECT_TRUE(fs::exists(home.settings / "settings.ini"));
        EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kApp));
        ASSERT_TRUE(vm.state().is<app::State::Error>());
    }
}

} // namespace

// No bus at all needs no root: the plan says so, and nothing moves.
TEST(Uninstaller, WithoutASystemBusItSaysSoAndMovesNothing) {
    fixtures::TempDir tmp;
    const fs::path settings = tmp.path() / "home/.config/someapp/settings.ini";
    write(settings, "x");
    app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(tmp.path() / "home"));
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    // Nothing is created at this path in the temporary folder, so connecting fails whatever bus
    // the machine has. It must be set before plan(), which is the first call to need the bus.
    uninstaller.useBus(QStringLiteral("unix:path=") + QString::fromStdString((tmp.path() / "no-bus").native()));
    // Built by hand, since no catalogue is read here; the package need not exist, as the plan
    // fails before anyone could look it up.
    engine::AppInfo app;
    app.name = QStringLiteral("Some App");
    app.origin = engine::AppOrigin::package;
    engine::setLinuxFacts(app, engine::LinuxAppFacts{.packageName = "someapp"});
    uninstaller.plan(app);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
    const auto plan = *uninstaller.lastPlan();
    ASSERT_FALSE(plan.canProceed());
    EXPECT_EQ(plan.failure, platform::RemovalFailure::noSystemBus);
    EXPECT_TRUE(plan.error->contains(QStringLiteral("system message bus"))) << plan.error->toStdString();

    engine::GroupedResults files;
    // The item is the whole settings folder, not the file in it, so the file's survival at the end
    // shows that the folder was not moved.
    files[engine::FileCategory::preferences].push_back(
        engine::FileItem::make(settings.parent_path(), QStringLiteral("someapp"), engine::FileCategory::preferences));
    uninstaller.uninstall(plan, files);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
    EXPECT_FALSE(uninstaller.lastReport()->removed);
    EXPECT_TRUE(fs::exists(settings));
}

// Each app is changed one fact at a time, so a changed answer can be traced to that fact alone:
// the package name, the Flatpak's installation, or the origin.
TEST(Uninstaller, OnlyAPackagesAppASnapOrAFlatpakOfTheUserOrSystemInstallationIsRemovedThisWay) {
    engine::AppInfo bundle;
    EXPECT_FALSE(app::Uninstaller::canUninstall(bundle));
    engine::AppInfo packaged;
    packaged.origin = engine::AppOrigin::package;
    engine::setLinuxFacts(packaged, engine::LinuxAppFacts{.packageName = "vim"});
    EXPECT_TRUE(app::Uninstaller::canUninstall(packaged));
    // The origin is still package, which shows that the origin alone is not enough.
    engine::editLinuxFacts(packaged).packageName.clear();
    EXPECT_FALSE(app::Uninstaller::canUninstall(packaged)) << "no owner known";
    engine::AppInfo flatpak;
    flatpak.origin = engine::AppOrigin::flatpak;
    engine::setLinuxFacts(flatpak, engine::LinuxAppFacts{.flatpakId = "org.example.App"});
    EXPECT_FALSE(app::Uninstaller::canUninstall(flatpak)) << "no installation known";
    engine::editLinuxFacts(flatpak).flatpakInstallationPath = "/home/me/.local/share/flatpak";
    engine::editLinuxFacts(flatpak).flatpakInstallation = "user";
    EXPECT_TRUE(app::Uninstaller::canUninstall(flatpak));
    // The installation path stays set, so it is the missing installation name that turns the
    // answer back to no.
    engine::editLinuxFacts(flatpak).flatpakInstallation.clear();
    EXPECT_FALSE(app::Uninstaller::canUninstall(flatpak)) << "an installation of installations.d keeps its note";
    engine::AppInfo snap;
    snap.origin = engine::AppOrigin::snap;
    engine::setLinuxFacts(snap, engine::LinuxAppFacts{.snapName = "hello"});
    EXPECT_TRUE(app::Uninstaller::canUninstall(snap));
}
