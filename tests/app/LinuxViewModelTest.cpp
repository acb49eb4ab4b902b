// SPDX-License-Identifier: GPL-3.0-or-later
// The view model over the Linux layout: the list, the notes that qualify the
// results, and the record of listed applications.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "engine/linux/RememberedApps.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

bool settled(const app::MainViewModel &vm) {
    return !vm.state().is<app::State::Scanning>() && !vm.state().is<app::State::LeftoverScanning>();
}

// A packaged app with a settings folder and a file of its own.
void addTiny(fixtures::LinuxSystem &sys) {
    sys.systemEntry("tiny.desktop", "Type=Application\nName=Tiny\nExec=tiny\n");
    sys.dpkgPackage("tiny", "1.0", {"/usr/share/applications/tiny.desktop"});
    sys.file(sys.config() / "tiny/settings.ini", "abc");
    sys.file(sys.home() / ".tinyrc", "1234567");
}

bool trashAndWait(app::MainViewModel &vm) {
    vm.trashTicked();
    return fixtures::waitUntil([&] { return vm.state().is<app::State::Trashed>() && !vm.trash().isBusy(); });
}

bool undoAndWait(app::MainViewModel &vm) {
    const auto undos = vm.trash().history().size();
    vm.undoLastTrash();
    return fixtures::waitUntil([&] { return vm.trash().history().size() < undos && settled(vm); });
}

} // namespace

TEST(LinuxViewModel, ListsScansAndSaysWhoRemovesTheApp) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("vim.desktop", "Type=Application\nName=Vim\nExec=vim %F\n");
    sys.dpkgPackage("vim-common", "2:9.0.1378-2", {"/usr/share/applications/vim.desktop"});
    sys.systemEntry("helper.desktop", "Type=Application\nName=Helper\nExec=helper\nNoDisplay=true\n");
    sys.userEntry("mine.desktop", "Type=Application\nName=Mine\nExec=mine\n");
    sys.file(sys.config() / "vim/vimrc");
    sys.file(sys.home() / ".vimrc");

    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 2u) << "NoDisplay entries are installed but not listed";
    EXPECT_EQ(vm.installedApps()[0].name, QStringLiteral("Mine"));
    const auto remembered = engine::readRememberedApps(sys.roots().brushwickData);
    EXPECT_EQ(remembered.size(), 2u);

    vm.pickApp(vm.installedApps()[1]);
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    const auto *scanned = vm.state().as<app::State::Scanned>();
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->files.at(engine::FileCategory::preferences).front().path, sys.config() / "vim");
    EXPECT_EQ(scanned->files.at(engine::FileCategory::other).front().path, sys.home() / ".vimrc");
    ASSERT_EQ(vm.resultNotes().size(), 1);
    EXPECT_TRUE(vm.resultNotes()[0].contains(QStringLiteral("the package vim-common")))
        << vm.resultNotes()[0].toStdString();

    // The user's own entry is the application itself: offered, with no note.
    vm.pickApp(vm.installedApps()[0]);
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    scanned = vm.state().as<app::State::Scanned>();
    ASSERT_TRUE(scanned);
    EXPECT_EQ(scanned->files.at(engine::FileCategory::other).front().path, sys.data() / "applications/mine.desktop");
    EXPECT_TRUE(vm.resultNotes().isEmpty());
}

TEST(LinuxViewModel, LeftoversInAContainerReportNothingAndSayWhy) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.file(tmp.path() / "run/.containerenv", "");
    sys.file(sys.home() / ".var/app/org.example.Gone/data");
    app::MainViewModel vm(sys.locations());
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    EXPECT_TRUE(vm.state().is<app::State::Idle>());
    ASSERT_EQ(vm.resultNotes().size(), 1);
    EXPECT_TRUE(vm.resultNotes()[0].contains(QStringLiteral("/run/.containerenv")));
    vm.reset();
    EXPECT_TRUE(vm.resultNotes().isEmpty());
}

TEST(LinuxViewModel, AContainerSharingTheHomeRemembersNoApps) {
    for (const bool toolbox : {true, false}) {
        fixtures::TempDir tmp;
        fixtures::LinuxSystem sys(tmp.path());
        sys.systemEntry("inside.desktop", "Type=Application\nName=Inside\nExec=inside\n");
        if (toolbox)
            sys.file(tmp.path() / "run/.toolboxenv", "");
        app::MainViewModel vm(sys.locations());
        vm.refreshInstalledApps();
        ASSERT_EQ(vm.installedApps().size(), 1u);
        // The host would take the toolbox's apps for removed ones.
        EXPECT_EQ(engine::readRememberedApps(sys.roots().brushwickData).empty(), toolbox) << toolbox;
    }
}

TEST(LinuxViewModel, ALeftoverScanNamesTheRemovedPackagesAndTheirDates) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.aptHistory("history.log", "Start-Date: 2026-12-10  10:00:01\nRemove: galculator:amd64 (2.1.4-1.1)\n"
                                  "End-Date: 2026-12-10  10:00:03\n");
    sys.file(sys.config() / "galculator/galculator.conf");
    app::MainViewModel vm(sys.locations());
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    ASSERT_TRUE(vm.state().is<app::State::LeftoverScanned>());
    ASSERT_EQ(vm.resultNotes().size(), 1);
    EXPECT_TRUE(vm.resultNotes()[0].contains(QStringLiteral("galculator (removed on 2026-12-10)")))
        << vm.resultNotes()[0].toStdString();
}

TEST(LinuxViewModel, TheSearchFindsAnAppByAnyOfItsLookupNamesExactly) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.systemEntry("org.kde.gwenview.desktop", "Type=Application\nName=Gwenview\nExec=/usr/bin/gwenview %U\n");
    sys.systemEntry("org.kde.gwenview_importer.desktop",
                    "Type=Application\nName=Gwenview Importer\nExec=/usr/bin/gwenview_importer %U\n");
    sys.dpkgPackage("gwenview", "4:22.12.3-1",
                    {"/usr/share/applications/org.kde.gwenview.desktop",
                     "/usr/share/applications/org.kde.gwenview_importer.desktop", "/usr/bin/gwenview",
                     "/usr/bin/gwenview_importer"});
    sys.userEntry("notes.desktop", "Type=Application\nName=Notes\nExec=jotter\n");

    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    struct Query {
        const char *text;
        std::vector<QString> names;
    };
    const std::vector<Query> queries = {
        // The importer is named after its package: a door of Gwenview, no app of its own.
        {"", {"Gwenview", "Notes"}},
        {"wenv", {"Gwenview"}},                     // the name, any part of it
        {"GWENVIEW_IMPORTER", {"Gwenview"}},        // a launcher's program, any case
        {"gwenview importer", {"Gwenview"}},        // a launcher's menu name
        {"org.kde.gwenview.desktop", {"Gwenview"}}, // its desktop id
        {"jotter", {"Notes"}},                      // a program named unlike the app
        {"jott", {}},                               // a lookup name counts only whole
        {"notes.desktop", {"Notes"}},               // the user's entry by its file
        {"gwenview", {"Gwenview"}},                 // the package and the name
    };
    for (const auto &query : queries) {
        vm.setSearchQuery(QString::fromLatin1(query.text));
        std::vector<QString> names;
        for (const auto &app : vm.filteredApps())
            names.push_back(app.name);
        EXPECT_EQ(names, query.names) << query.text;
    }

    // A new list brings its own lookup names.
    sys.userEntry("paint.desktop", "Type=Application\nName=Paint\nExec=scribble\n");
    vm.refreshInstalledApps();
    vm.setSearchQuery(QStringLiteral("scribble"));
    ASSERT_EQ(vm.filteredApps().size(), 1u);
    EXPECT_EQ(vm.filteredApps().front().name, QStringLiteral("Paint"));
}

// After an undo the window shows what is there again: the app's results,
// rescanned, or the start panel saying what came back; no note outlives
// the state it was made for.
TEST(LinuxViewModel, AnUndoShowsTheAppAgainOrSaysWhatCameBack) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    addTiny(sys);
    sys.aptHistory("history.log", "Start-Date: 2026-12-10  10:00:01\nRemove: galculator:amd64 (2.1.4-1.1)\n"
                                  "End-Date: 2026-12-10  10:00:03\n");
    sys.file(sys.config() / "galculator/galculator.conf");
    auto stats = app::AppStats::load();
    stats->setTotalItemsTrashed(0);
    app::MainViewModel vm(sys.locations(), app::MainViewModelOptions{.stats = stats.get()});
    vm.refreshInstalledApps();
    ASSERT_EQ(vm.installedApps().size(), 1u);

    vm.pickApp(vm.installedApps()[0]);
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    ASSERT_TRUE(vm.state().is<app::State::Scanned>());
    ASSERT_EQ(vm.resultNotes().size(), 1) << "who removes the package";
    ASSERT_TRUE(trashAndWait(vm));
    EXPECT_EQ(*vm.state().as<app::State::Trashed>(), (app::State::Trashed{2, 1}));
    EXPECT_TRUE(vm.resultNotes().isEmpty()) << "the results' notes went with them";
    const qint64 scans = stats->totalScans();

    ASSERT_TRUE(undoAndWait(vm));
    const auto *again = vm.state().as<app::State::Scanned>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->app.name, QStringLiteral("Tiny"));
    EXPECT_EQ(vm.resultsModel().tickedCount(), 2);
    EXPECT_EQ(vm.resultNotes().size(), 1);
    EXPECT_EQ(vm.startNote(), app::StartNote{});
    EXPECT_EQ(stats->totalScans(), scans) << "the window's own rescan is no scan the user started";
    EXPECT_EQ(stats->totalItemsTrashed(), 0);

    // Leftovers have no app to show again: the start panel says what came back.
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    ASSERT_TRUE(vm.state().is<app::State::LeftoverScanned>());
    vm.resultsModel().tickAll();
    ASSERT_TRUE(trashAndWait(vm));
    ASSERT_TRUE(undoAndWait(vm));
    EXPECT_TRUE(vm.state().is<app::State::Idle>());
    EXPECT_FALSE(vm.pickedApp());
    EXPECT_TRUE(vm.resultNotes().isEmpty()) << "no stale word on removed packages";
    EXPECT_EQ(vm.startNote(), (app::StartNote{app::StartNote::Kind::undone, 1, 0}));
    EXPECT_TRUE(fs::exists(sys.config() / "galculator/galculator.conf"));

    // The next action ends the note.
    vm.pickApp(vm.installedApps()[0]);
    EXPECT_EQ(vm.startNote(), app::StartNote{});
}

// A leftover scan ends visibly, in both layouts, until the next action.
TEST(LinuxViewModel, ALeftoverScanThatFindsNothingSaysSoUntilTheNextAction) {
    for (const bool linux : {true, false}) {
        SCOPED_TRACE(linux ? "Linux" : "macOS");
        fixtures::TempDir tmp;
        fixtures::LinuxSystem sys(tmp.path());
        addTiny(sys);
        fs::create_directories(tmp.path() / "mac/Library/Preferences");
        const auto locations =
            linux ? sys.locations() : engine::Locations::forHome(tmp.path() / "mac", tmp.path() / "none");
        app::MainViewModel vm(locations);
        vm.startLeftoverScan();
        ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
        ASSERT_TRUE(vm.state().is<app::State::Idle>());
        EXPECT_EQ(vm.startNote().kind, app::StartNote::Kind::noLeftovers);
        vm.reset();
        EXPECT_EQ(vm.startNote().kind, app::StartNote::Kind::none);
        vm.startLeftoverScan();
        ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
        vm.startLeftoverScan();
        EXPECT_EQ(vm.startNote().kind, app::StartNote::Kind::none) << "a new scan is the next action";
    }
}

// The start panel shows no app, whatever the list still marks: in the Linux
// layout picking the marked app there scans it; the macOS layout keeps its
// toggle.
TEST(LinuxViewModel, PickingTheMarkedAppOnTheStartPanelScansItInTheLinuxLayout) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    addTiny(sys);
    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    const auto tiny = vm.installedApps().at(0);
    vm.pickApp(tiny);
    vm.cancelScan();
    ASSERT_TRUE(vm.state().is<app::State::Idle>());
    ASSERT_TRUE(vm.pickedApp());
    vm.pickApp(tiny);
    EXPECT_TRUE(vm.state().is<app::State::Scanning>());
    ASSERT_TRUE(fixtures::waitUntil([&] { return settled(vm); }));
    vm.pickApp(tiny);
    EXPECT_TRUE(vm.state().is<app::State::Idle>()) << "the app on show closes";
    EXPECT_FALSE(vm.pickedApp());
}
