// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macos/RelatedFileScan.h"
#include "engine/ExclusionStorage.h"
#include "engine/Exclusions.h"
#include "engine/FileScanner.h"
#include "engine/macos/BundleReader.h"
#include "engine/macos/SearchKeys.h"
#include "platform/Defaults.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QThread>

using namespace engine;
namespace fs = std::filesystem;

namespace {
AppInfo appNamed(const QString &identifier, const QString &name, const fs::path &path = "/x/Foo.app") {
    AppInfo app;
    app.id = QUuid::createUuid();
    app.appId = identifier;
    app.name = name;
    app.path = path;
    return app;
}

bool related(const SearchKeys &keys, const std::string &name) {
    const std::string lowered = platform::lowerUtf8(name);
    return keys.matchesRelated(lowered, platform::deletingPathExtension(lowered));
}

std::vector<std::string> names(const GroupedResults &results, FileCategory category) {
    std::vector<std::string> out;
    if (auto it = results.find(category); it != results.end()) {
        for (const auto &item : it->second)
            out.push_back(item.name().toStdString());
    }
    return out;
}
} // namespace

TEST(MatchingTest, RelatedNamesOfAnApplication) {
    const auto keys = SearchKeys::of(appNamed(QStringLiteral("com.Foo.App"), QStringLiteral("Foo")));
    for (const char *name : {"com.foo.app.plist", "com.foo.app", "com.foo.app.savedState", "group.com.foo.app", "Foo",
                             "foo.log", "Foo.plist", "com.foo.application", "COM.FOO.APP.PLIST"})
        EXPECT_TRUE(related(keys, name)) << name;
    for (const char *name : {"myfoo.plist", "FooBar", "org.com.foo.app", ".foo", "fo"})
        EXPECT_FALSE(related(keys, name)) << name;
}

TEST(MatchingTest, EmptyKeysTakePartInNoTest) {
    const auto noId = SearchKeys::of(appNamed(QString(), QStringLiteral("Foo")));
    EXPECT_FALSE(related(noId, "anything.plist"));
    EXPECT_TRUE(related(noId, "Foo.plist"));
    const auto noName = SearchKeys::of(appNamed(QStringLiteral("com.foo"), QString()));
    EXPECT_FALSE(related(noName, ".hidden"));
    EXPECT_TRUE(SearchKeys::of(appNamed(QString(), QString())).empty());
    EXPECT_FALSE(noName.matchesDeep("x.y", "x"));
}

TEST(MatchingTest, FullUnicodeLowerCasing) {
    const auto keys = SearchKeys::of(appNamed(QStringLiteral("com.straße.ÄPP"), QStringLiteral("Ünï")));
    EXPECT_TRUE(related(keys, "COM.STRASSE.äpp.plist") == false); // ß does not fold to ss in lower case
    EXPECT_TRUE(related(keys, "com.straße.äpp.plist"));
    EXPECT_TRUE(related(keys, "ÜNÏ.plist"));
}

TEST(ExclusionTest, CaseInsensitiveContainment) {
    struct Case {
        const char *pattern;
        const char *path;
        bool excluded;
    };
    const Case cases[] = {
        {"DropBox", "/Users/x/Library/Application Support/Dropbox/x.plist", true},
        {"/users/x/library/caches/com.foo", "/Users/x/Library/Caches/com.foo.app/inner", true},
        {"~/Library/Caches", "/Users/x/Library/Caches/a", false},
        {"", "/anything", true},
        {"cache", "/Users/x/Library/Application Support/Cachet", true},
        {"ÜBER", "/Users/x/über", true},
        {"other", "/Users/x/Library/Caches/a", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isExcluded(c.path, {QString::fromUtf8(c.pattern)}), c.excluded) << c.pattern << " " << c.path;
    }
    EXPECT_FALSE(isExcluded("/a", {}));
}

TEST(ExclusionTest, StorageKeepsEachPatternOnceAndSurvivesBadValues) {
    auto &storage = ExclusionStorage::shared();
    platform::Defaults::setValue(storage.defaultsKey, QVariant(42));
    EXPECT_TRUE(storage.exclusions().result().isEmpty());
    storage.addExclusion(QStringLiteral("Caches")).waitForFinished();
    storage.addExclusion(QStringLiteral("Caches")).waitForFinished();
    storage.addExclusion(QString()).waitForFinished();
    EXPECT_EQ(storage.exclusions().result(), (QSet<QString>{QStringLiteral("Caches"), QString()}));
    storage.removeExclusion(QStringLiteral("caches")).waitForFinished();
    storage.removeExclusion(QString()).waitForFinished();
    EXPECT_EQ(storage.exclusions().result(), QSet<QString>{QStringLiteral("Caches")});
    storage.removeExclusion(QStringLiteral("Caches")).waitForFinished();
    EXPECT_TRUE(storage.exclusions().result().isEmpty());
}

class RelatedFileScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.withLibraryFolders();
        bundle = home.bundle("Applications/Foo Renamed.app", {.identifier = "com.Foo.App", .displayName = "Foo"});
        app = *appInfoFromBundle(bundle);
    }
    GroupedResults scan(const QSet<QString> &patterns = {}, std::vector<std::pair<QString, double>> *reports = nullptr,
                        std::stop_token stop = {}) {
        const ExclusionMatcher matcher(patterns);
        ScanProgressHandler progress;
        if (reports)
            progress = [reports](const QString &detail, double fraction) { reports->emplace_back(detail, fraction); };
        return runRelatedFileScan(app, ScanContext{locations, matcher, progress, stop});
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    Locations locations = Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    fs::path bundle;
    AppInfo app;
};

TEST_F(RelatedFileScanTest, FindsAndFilesEntriesByFolder) {
    home.file("Library/Preferences/com.foo.app.plist", 100);
    home.file("Library/Preferences/ByHost/com.foo.app.1234.plist", 10);
    home.file("Library/Preferences/myfoo.plist", 10);
    home.file("Library/Caches/com.foo.app/cache.db", 2000);
    home.file("Library/Caches/.com.foo.app.hidden", 3);
    home.file("Library/Caches/Foo/a", 1);
    home.file("Library/Application Support/Foo/data", 5);
    home.file("Library/LaunchAgents/com.foo.app.agent.plist", 1);
    home.file("Library/Group Containers/group.com.foo.app/x", 7);
    home.file("Library/Saved Application State/com.foo.app.savedState/w", 1);

    const auto results = scan();
    EXPECT_EQ(names(results, FileCategory::preferences), std::vector<std::string>{"com.foo.app.plist"});
    EXPECT_EQ(names(results, FileCategory::caches), (std::vector<std::string>{"Foo", "com.foo.app"}));
    EXPECT_EQ(names(results, FileCategory::applicationSupport), std::vector<std::string>{"Foo"});
    EXPECT_EQ(names(results, FileCategory::groupContainers), std::vector<std::string>{"group.com.foo.app"});
    EXPECT_EQ(names(results, FileCategory::savedState), std::vector<std::string>{"com.foo.app.savedState"});
    // ByHost and LaunchAgents sort together; the bundle comes last, named after the app.
    EXPECT_EQ(names(results, FileCategory::other),
              (std::vector<std::string>{"com.foo.app.1234.plist", "com.foo.app.agent.plist", "Foo.app"}));
    EXPECT_EQ(results.at(FileCategory::other).back().path, bundle);
    EXPECT_EQ(results.at(FileCategory::caches).at(1).size, 2000);
    EXPECT_FALSE(results.contains(FileCategory::logs));
}

TEST_F(RelatedFileScanTest, HiddenEntriesCountAndExclusionsWin) {
    home.file("Library/Caches/.com.foo.app", 3);
    home.file("Library/Preferences/com.foo.app.plist", 1);
    const auto results = scan({QStringLiteral("PREFERENCES/com.foo")});
    EXPECT_EQ(names(results, FileCategory::caches), std::vector<std::string>{});
    EXPECT_FALSE(results.contains(FileCategory::preferences));
}

TEST_F(RelatedFileScanTest, ProgressRisesThroughSeventeenFoldersThenTheBundle) {
    fs::remove_all(home.library("Logs")); // a missing folder still reports
    std::vector<std::pair<QString, double>> reports;
    scan({}, &reports);
    ASSERT_EQ(reports.size(), 18u);
    for (size_t i = 0; i < 17; ++i)
        EXPECT_DOUBLE_EQ(reports[i].second, double(i + 1) / 17.0);
    EXPECT_EQ(reports[0].first, QString::fromStdString((dir.path() / "Library/Preferences").native()));
    EXPECT_EQ(reports[17], std::make_pair(QStringLiteral("Foo Renamed.app"), 1.0));
}

TEST_F(RelatedFileScanTest, NothingFoundLeavesTheBundleAlone) {
    const auto results = scan();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(names(results, FileCategory::other), std::vector<std::string>{"Foo.app"});
}

TEST_F(RelatedFileScanTest, EmptyIdentityFindsOnlyTheBundle) {
    home.file("Library/Preferences/anything.plist", 1);
    home.file("Library/Caches/.hidden", 1);
    app.appId.clear();
    app.name.clear();
    const auto results = scan();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(names(results, FileCategory::other), std::vector<std::string>{".app"});
}

TEST_F(RelatedFileScanTest, CancelledScanKeepsCompletedCategoriesOnly) {
    home.file("Library/Preferences/com.foo.app.plist", 1);
    home.file("Library/Caches/com.foo.app", 1);
    std::stop_source source;
    std::vector<std::pair<QString, double>> reports;
    const ExclusionMatcher matcher({});
    const auto results = runRelatedFileScan(app, ScanContext{locations, matcher,
                                                             [&](const QString &detail, double fraction) {
                                                                 reports.emplace_back(detail, fraction);
                                                                 if (reports.size() == 3)
                                                                     source.request_stop();
                                                             },
                                                             source.get_token()});
    EXPECT_EQ(names(results, FileCategory::preferences), std::vector<std::string>{"com.foo.app.plist"});
    EXPECT_FALSE(results.contains(FileCategory::caches));
    EXPECT_FALSE(results.contains(FileCategory::other));
}

TEST_F(RelatedFileScanTest, OddNamesKeepTheirBytes) {
    const std::string invalid = "com.foo.app.\xff\xfe.plist";
    home.file(fs::path("Library/Preferences") / invalid, 4);
    home.file("Library/Preferences/com.foo.app.line\nbreak \"q\".plist", 4);
    const auto results = scan();
    const auto &prefs = results.at(FileCategory::preferences);
    ASSERT_EQ(prefs.size(), 2u);
    bool sawInvalid = false;
    for (const auto &item : prefs) {
        EXPECT_EQ(item.size, 4);
        sawInvalid |= fs::path(item.path).filename().native() == invalid;
    }
    EXPECT_TRUE(sawInvalid);
}

TEST_F(RelatedFileScanTest, ActorDeliversProgressOnTheMainThreadInOrder) {
    FileScanner scanner(locations);
    std::vector<double> fractions;
    bool onMainThread = true;
    auto future = scanner.scanRelatedFiles(app, [&](const QString &, double fraction) {
        onMainThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        fractions.push_back(fraction);
    });
    ASSERT_TRUE(fixtures::waitUntil([&] { return future.isFinished() && fractions.size() == 18; }));
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_EQ(future.result().size(), 1u);
}

// A bundle that sits at the top of a searched folder is found by name there
// and is also the bundle item: it is listed once.
TEST_F(RelatedFileScanTest, ABundleInsideALibraryFolderIsListedOnce) {
    for (const char *where : {"Library/Input Methods/Typer.app", "Library/Application Support/Typer.app"}) {
        const fs::path inside = home.bundle(where, {.identifier = "com.typer.im", .displayName = "Typer"});
        app = *appInfoFromBundle(inside);
        home.file("Library/Preferences/com.typer.im.plist", 1);
        std::vector<std::string> paths;
        for (const auto &item : allItems(scan()))
            paths.push_back(item.pathKey());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), inside.native()), 1) << where;
        EXPECT_EQ(paths.back(), inside.native()) << "the bundle item stays last";
        fs::remove_all(inside);
    }
}
