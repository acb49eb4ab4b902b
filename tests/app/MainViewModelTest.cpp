// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainViewModel.h"
#include "app/AppStats.h"
#include "app/InstalledApps.h"
#include "engine/FileScanner.h"
#include "engine/macos/BundleReader.h"
#include "platform/Defaults.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

using namespace app;
using engine::FileCategory;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> itemNames(const engine::GroupedResults &results) {
    std::vector<std::string> names;
    for (const auto &[category, items] : results) {
        for (const auto &item : items)
            names.push_back(item.name().toStdString());
    }
    return names;
}

std::vector<std::string> itemNames(const std::vector<engine::FileItem> &items) {
    return itemNames(engine::GroupedResults{{FileCategory::other, items}});
}

engine::FileItem itemAt(const fs::path &path, FileCategory category) {
    return engine::FileItem::make(path, QString::fromStdString(path.filename().native()), category);
}
} // namespace

class ViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.withLibraryFolders();
        fs::create_directories(dir.path() / "SystemApplications");
        fooPath = home.bundle("Applications/Foo.app", {.identifier = "com.foo.app", .displayName = "Foo"});
        barPath = home.bundle("SystemApplications/Bar.app", {.identifier = "com.bar.app", .displayName = "Bar"});
        home.file("Library/Preferences/com.foo.app.plist", 10);
        home.file("Library/Caches/com.foo.app/db", 100);
        home.file("Library/Preferences/com.bar.app.plist", 20);
    }

    bool waitForState(const std::function<bool(const State &)> &done) {
        return fixtures::waitUntil([&] { return done(vm.state()); });
    }
    bool waitForScanned() {
        return waitForState([](const State &s) { return s.is<State::Scanned>(); });
    }
    // Lets every queued scan finish and its late jobs run.
    void drain() {
        vm.scanner().waitForIdle();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    engine::Locations locations = engine::Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    MainViewModel vm{locations};
    fs::path fooPath, barPath;
    AppStats &stats = AppStats::shared();
};

TEST_F(ViewModelTest, PickingScansAndTicksEverything) {
    const auto scansBefore = stats.totalScans();
    const auto foo = *engine::appInfoFromBundle(fooPath);
    vm.pickApp(foo);
    EXPECT_TRUE(vm.state().is<State::Scanning>());
    EXPECT_EQ(vm.currentOperationDetail(), QStringLiteral("Starting scan..."));
    ASSERT_TRUE(waitForScanned());
    const auto &files = vm.state().as<State::Scanned>()->files;
    EXPECT_EQ(itemNames(files), (std::vector<std::string>{"com.foo.app.plist", "com.foo.app", "Foo.app"}));
    EXPECT_EQ(vm.resultsModel().tickedCount(), 3);
    EXPECT_EQ(vm.scanProgress(), 1.0);
    EXPECT_FALSE(vm.currentOperationDetail());
    EXPECT_EQ(stats.totalScans(), scansBefore + 1);

    // Picking the selected application again forgets it.
    vm.pickApp(*engine::appInfoFromBundle(fooPath));
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_FALSE(vm.pickedApp());
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
    EXPECT_TRUE(vm.trash().history().empty());
}

TEST_F(ViewModelTest, SecondPickWhileScanningWins) {
    const auto scansBefore = stats.totalScans();
    std::vector<QString> shownApps;
    QObject::connect(&vm, &MainViewModel::stateChanged, [&] {
        if (const auto *scanned = vm.state().as<State::Scanned>())
            shownApps.push_back(scanned->app.name);
    });
    vm.pickApp(*engine::appInfoFromBundle(fooPath));
    vm.pickApp(*engine::appInfoFromBundle(barPath));
    ASSERT_TRUE(waitForScanned());
    drain();
    EXPECT_EQ(shownApps, std::vector<QString>{QStringLiteral("Bar")});
    EXPECT_EQ(vm.pickedApp()->name, QStringLiteral("Bar"));
    EXPECT_EQ(stats.totalScans(), scansBefore + 2);
}

TEST_F(ViewModelTest, CancelReturnsToIdleAndIgnoresTheLateResult) {
    vm.pickApp(*engine::appInfoFromBundle(fooPath));
    ASSERT_TRUE(fixtures::waitUntil([&] { return vm.scanProgress() > 0; }));
    const double progress = vm.scanProgress();
    vm.cancelScan();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_FALSE(vm.currentOperationDetail());
    EXPECT_FALSE(vm.currentScanTask());
    drain();
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(vm.scanProgress(), progress);
    EXPECT_TRUE(vm.pickedApp()); // kept, as are the ticks
}

TEST_F(ViewModelTest, EqualStateNotifiesNobody) {
    QSignalSpy spy(&vm, &MainViewModel::stateChanged);
    vm.cancelScan(); // idle already
    vm.reset();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(MainViewModel::noRelatedFilesMessage(QStringLiteral("Foo")),
              QStringLiteral("No related files found for \"Foo\""));
}

TEST_F(ViewModelTest, OpeningBundles) {
    const auto scansBefore = stats.totalScans();
    struct Case {
        fs::path path;
        const char *error;
    };
    home.file("Documents/report.pdf", 1);
    home.folder("Documents/Broken.app");
    home.file("Documents/Upper.APP", 1);
    const Case cases[] = {
        {dir.path() / "Documents/report.pdf", "Not an application bundle"},
        {dir.path() / "Documents/Upper.APP", "Not an application bundle"},
        {dir.path() / "Documents/Broken.app", "Could not read app bundle"},
        {dir.path() / "Documents/Missing.app", "Could not read app bundle"},
    };
    for (const auto &c : cases) {
        vm.openAppBundle(c.path);
        ASSERT_TRUE(vm.state().is<State::Error>()) << c.path;
        EXPECT_EQ(vm.state().as<State::Error>()->message, QString::fromLatin1(c.error));
    }
    EXPECT_EQ(stats.totalScans(), scansBefore);

    vm.openAppBundle(fooPath.native() + "/");
    ASSERT_TRUE(waitForScanned());
    // Opening the selected application again scans it anew instead of toggling it off.
    vm.openAppBundle(fooPath);
    EXPECT_TRUE(vm.state().is<State::Scanning>())
        << vm.state().value.index() << " "
        << (vm.state().is<State::Error>() ? vm.state().as<State::Error>()->message.toStdString() : "");
    ASSERT_TRUE(waitForScanned());
    EXPECT_EQ(stats.totalScans(), scansBefore + 2);
}

TEST_F(ViewModelTest, CatalogueSortsFiltersAndSkips) {
    home.bundle("SystemApplications/Beta.app", {.identifier = "com.beta"});
    home.bundle("SystemApplications/alpha.app", {.identifier = "com.alpha"});
    home.bundle("SystemApplications/Safari.app", {.identifier = "com.safari"});
    home.bundle("SystemApplications/Notes.APP", {.identifier = "com.notes"});
    home.bundle("SystemApplications/Notes.app.zip", {.identifier = "com.notes2"});
    home.bundle("SystemApplications/NoId.app", {});
    home.bundle("SystemApplications/Utilities/Deep.app", {.identifier = "com.deep"});
    home.bundle("Applications/Beta.app", {.identifier = "com.beta"});

    QSignalSpy spy(&vm, &MainViewModel::installedAppsChanged);
    vm.refreshInstalledApps();
    std::vector<QString> names;
    for (const auto &app : vm.installedApps())
        names.push_back(app.name);
    EXPECT_EQ(names, (std::vector<QString>{"alpha", "Bar", "Beta", "Beta", "Foo", "Safari"}));
    EXPECT_EQ(spy.count(), 1);

    struct Query {
        const char *text;
        size_t count;
    };
    for (const auto &q : {Query{"", 6}, Query{"SAF", 1}, Query{"safari ", 0}, Query{"a", 5}, Query{"be", 2}}) {
        vm.setSearchQuery(QString::fromLatin1(q.text));
        EXPECT_EQ(vm.filteredApps().size(), q.count) << q.text;
    }

    // Without any application folder the list is empty and an empty list changes nothing.
    MainViewModel empty{engine::Locations::forHome(dir.path() / "nowhere", dir.path() / "nowhere-either")};
    QSignalSpy emptySpy(&empty, &MainViewModel::installedAppsChanged);
    empty.refreshInstalledApps();
    EXPECT_TRUE(empty.installedApps().empty());
    EXPECT_EQ(emptySpy.count(), 0);
}

TEST_F(ViewModelTest, TickOperations) {
    const auto a = itemAt(dir.path() / "a", FileCategory::caches);
    const auto b = itemAt(dir.path() / "b", FileCategory::caches);
    const auto aAgain = itemAt(dir.path() / "a", FileCategory::other);
    ResultsModel &model = vm.resultsModel();
    model.setResults(std::make_shared<const engine::GroupedResults>(
        engine::GroupedResults{{FileCategory::caches, {a, b}}, {FileCategory::other, {aAgain}}}));

    const QModelIndex row = model.indexOfPath(a.pathKey());
    model.toggle(row);
    model.toggle(row);
    model.toggle(row);
    EXPECT_EQ(model.tickedCount(), 1);
    model.tickAll();
    EXPECT_EQ(model.tickedCount(), 2);
    // Unticks the same path in the other category too.
    model.setTicked({model.index(0, 0, model.sectionIndex(FileCategory::other))}, false);
    EXPECT_FALSE(model.isTicked(a.pathKey()));
    EXPECT_TRUE(model.isTicked(b.pathKey()));
    model.untickAll();
    EXPECT_EQ(model.tickedCount(), 0);
}

TEST_F(ViewModelTest, DeepScanMergesNewItemsAndTicksEverything) {
    home.file("Library/Caches/Vendor/zz-foo-extra", 1);
    home.file("Library/Caches/Vendor/aa-foo-extra", 1);
    home.file("Documents/notes about foo.txt", 1);
    vm.pickApp(*engine::appInfoFromBundle(fooPath));
    ASSERT_TRUE(waitForScanned());
    const auto before = vm.state().as<State::Scanned>()->files;
    vm.resultsModel().untickAll();
    const auto scansBefore = stats.totalScans();

    vm.startDeepScan();
    EXPECT_TRUE(vm.state().is<State::Scanning>());
    ASSERT_TRUE(waitForScanned());
    const auto &merged = vm.state().as<State::Scanned>()->files;
    EXPECT_EQ(itemNames(merged.at(FileCategory::caches)),
              (std::vector<std::string>{"aa-foo-extra", "com.foo.app", "zz-foo-extra"}));
    // The known plist keeps its item; the bundle was found again but is not added twice.
    EXPECT_EQ(merged.at(FileCategory::preferences).front().id, before.at(FileCategory::preferences).front().id);
    EXPECT_EQ(itemNames(merged.at(FileCategory::other)), (std::vector<std::string>{"Foo.app", "notes about foo.txt"}));
    EXPECT_EQ(vm.resultsModel().tickedCount(), 6);
    EXPECT_EQ(stats.totalScans(), scansBefore);

    vm.reset();
    vm.startDeepScan(); // not in the scanned state: nothing happens
    EXPECT_TRUE(vm.state().is<State::Idle>());
}

TEST_F(ViewModelTest, GuessesAreFoundButLeftUnticked) {
    const auto dropbox = *engine::appInfoFromBundle(
        home.bundle("Applications/Dropbox.app", {.identifier = "com.getdropbox.dropbox", .bundleName = "Dropbox"}));
    const fs::path own = home.file("Library/Preferences/com.getdropbox.dropbox.plist", 1);
    const fs::path sibling = home.file("Library/Preferences/com.dropbox.DropboxMacUpdate.plist", 1);
    const fs::path variant = home.file("Library/Application Support/Dropbox-desktop", 1);
    vm.pickApp(dropbox);
    ASSERT_TRUE(waitForScanned());
    const auto &files = vm.state().as<State::Scanned>()->files;
    EXPECT_EQ(vm.resultsModel().totalCount(), 4);
    EXPECT_EQ(vm.resultsModel().tickedCount(), 2);
    EXPECT_TRUE(vm.resultsModel().isTicked(own.native()));
    EXPECT_FALSE(vm.resultsModel().isTicked(sibling.native()));
    EXPECT_FALSE(vm.resultsModel().isTicked(variant.native()));
    vm.resultsModel().tickAll(); // the user's own "select all" takes them too
    EXPECT_EQ(vm.resultsModel().tickedCount(), 4);

    vm.startDeepScan();
    ASSERT_TRUE(waitForScanned());
    EXPECT_FALSE(vm.resultsModel().isTicked(sibling.native()));
    EXPECT_TRUE(vm.resultsModel().isTicked(own.native()));
}

TEST_F(ViewModelTest, MergeAddsEachNewPathOnce) {
    const auto known = itemAt(dir.path() / "m", FileCategory::caches);
    const auto fresh = itemAt(dir.path() / "c", FileCategory::caches);
    const auto freshTwice = itemAt(dir.path() / "c", FileCategory::logs);
    const auto merged =
        engine::mergeNewItems({{FileCategory::caches, {known}}},
                              {{FileCategory::caches, {itemAt(dir.path() / "m", FileCategory::caches), fresh}},
                               {FileCategory::logs, {freshTwice}}});
    EXPECT_EQ(itemNames(merged), (std::vector<std::string>{"c", "m"}));
}

TEST_F(ViewModelTest, LeftoverScanWithNothingFoundReturnsToIdle) {
    vm.pickApp(*engine::appInfoFromBundle(fooPath));
    ASSERT_TRUE(waitForScanned());
    const auto scansBefore = stats.totalScans();
    vm.startLeftoverScan();
    EXPECT_TRUE(vm.isScanning());
    EXPECT_FALSE(vm.pickedApp());
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
    EXPECT_EQ(vm.currentOperationDetail(), QStringLiteral("Scanning for leftovers..."));
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.isScanning(); }));
    EXPECT_TRUE(vm.state().is<State::Idle>());
    EXPECT_EQ(stats.totalScans(), scansBefore + 1);

    home.file("Library/Preferences/com.gone.app.plist", 1);
    vm.startLeftoverScan();
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.isScanning(); }));
    ASSERT_TRUE(vm.state().is<State::LeftoverScanned>());
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
}

TEST(AppStatsTest, StoredFormsAndRelaunch) {
    struct Case {
        const char *json;
        qint64 scans, items, bytes;
    };
    const Case cases[] = {
        {R"({"totalScans": 3, "totalItemsTrashed": 12, "totalBytesRecovered": 2048})", 3, 12, 2048},
        {R"({"totalScans": 3, "totalItemsTrashed": 12})", 0, 0, 0},
        {R"({"totalScans": "3", "totalItemsTrashed": 12, "totalBytesRecovered": 1})", 0, 0, 0},
        {R"({"totalScans": 1, "totalItemsTrashed": 1, "totalBytesRecovered": 99999999999999999999})", 0, 0, 0},
        {R"({"totalScans": 1, "totalItemsTrashed": 1, "totalBytesRecovered": 9223372036854775807})", 1, 1,
         9223372036854775807LL},
        {"not json", 0, 0, 0},
        {"[1,2,3]", 0, 0, 0},
    };
    for (const auto &c : cases) {
        platform::Defaults::setData(QString::fromLatin1(AppStats::defaultsKey), QByteArray(c.json));
        const auto stats = AppStats::load();
        EXPECT_EQ(stats->totalScans(), c.scans) << c.json;
        EXPECT_EQ(stats->totalItemsTrashed(), c.items) << c.json;
        EXPECT_EQ(stats->totalBytesRecovered(), c.bytes) << c.json;
    }
    platform::Defaults::setValue(QString::fromLatin1(AppStats::defaultsKey), QVariant(QStringLiteral("text")));
    EXPECT_EQ(AppStats::load()->totalScans(), 0);

    // A save overwrites a damaged value, and a relaunch sees the totals.
    auto stats = AppStats::load();
    EXPECT_EQ(stats->formattedBytesRecovered(engine::Layout::macos), QStringLiteral("0 bytes"));
    stats->setTotalScans(7);
    stats->setTotalBytesRecovered(1'500'000);
    stats->save();
    const auto relaunched = AppStats::load();
    EXPECT_EQ(relaunched->totalScans(), 7);
    EXPECT_EQ(relaunched->formattedBytesRecovered(engine::Layout::macos), QStringLiteral("1.5 MB"));
}

// The scanned state and the results model hold one list; the model is the one
// store of ticks, which a deep scan's merge keeps only as ticking everything
// (as the flow says).
TEST_F(ViewModelTest, ResultsModelSharesTheStatesListAndItsTicks) {
    vm.pickApp(*engine::appInfoFromBundle(fooPath));
    ASSERT_TRUE(waitForScanned());
    const auto &files = vm.state().as<State::Scanned>()->files;
    ResultsModel &model = vm.resultsModel();
    EXPECT_EQ(model.results(), files.pointer());
    EXPECT_EQ(model.tickedCount(), 3);
    EXPECT_FALSE(model.consistencyError());

    QSignalSpy changed(&model, &ResultsModel::ticksChanged);
    const QModelIndex plist = model.index(0, 0, model.sectionIndex(FileCategory::preferences));
    model.toggle(plist);
    EXPECT_EQ(changed.count(), 1);
    const std::string plistPath = model.item(plist)->pathKey();
    EXPECT_FALSE(vm.resultsModel().isTicked(plistPath));
    EXPECT_FALSE(vm.resultsModel().tickedPaths().contains(plistPath));
    EXPECT_EQ(vm.resultsModel().tickedPaths().size(), 2u);
    EXPECT_EQ(model.tickedCount(), 2);

    model.toggle(model.indexOfPath(plistPath));
    EXPECT_TRUE(model.isTicked(plist));
    EXPECT_EQ(changed.count(), 2);
    // A path the results do not list is never ticked.
    EXPECT_FALSE(model.isTicked("/elsewhere/file"));
    EXPECT_EQ(vm.resultsModel().tickedPaths().size(), 3u);
    vm.resultsModel().untickAll();
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
    EXPECT_EQ(model.tickedCount(), 0);
    EXPECT_FALSE(model.consistencyError());
    const int before = changed.count();
    vm.resultsModel().untickAll(); // nothing ticked: nobody is told
    EXPECT_EQ(changed.count(), before);

    home.file("Library/Caches/Vendor/foo-extra", 1);
    vm.startDeepScan();
    EXPECT_EQ(model.results(), files.pointer()); // kept while the deep scan runs
    ASSERT_TRUE(waitForScanned());
    const auto &merged = vm.state().as<State::Scanned>()->files;
    EXPECT_EQ(model.results(), merged.pointer());
    EXPECT_EQ(model.tickedCount(), model.totalCount());

    EXPECT_FALSE(model.consistencyError());

    vm.reset();
    EXPECT_FALSE(model.results());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(vm.resultsModel().tickedPaths().empty());
}
