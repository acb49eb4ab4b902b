// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macos/BundleReader.h"
#include "engine/macos/DeepScan.h"
#include "engine/macos/LeftoverScan.h"
#include "engine/macos/SystemBundlePrefixes.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Relative path (to the home) and the item's own category, for every item of each result key.
std::map<FileCategory, std::vector<std::pair<std::string, FileCategory>>> describe(const GroupedResults &results,
                                                                                   const fs::path &home) {
    std::map<FileCategory, std::vector<std::pair<std::string, FileCategory>>> out;
    for (const auto &[key, items] : results) {
        for (const auto &item : items)
            out[key].emplace_back(fs::path(item.path).lexically_relative(home).native(), item.category);
    }
    return out;
}

std::set<std::string> allPaths(const GroupedResults &results, const fs::path &home) {
    std::set<std::string> paths;
    size_t count = 0;
    for (const auto &[key, items] : results) {
        for (const auto &item : items) {
            paths.insert(fs::path(item.path).lexically_relative(home).native());
            ++count;
        }
    }
    EXPECT_EQ(paths.size(), count) << "a path was returned twice";
    return paths;
}
} // namespace

class WideScanTest : public ::testing::Test {
protected:
    void SetUp() override { home.withLibraryFolders(); }

    GroupedResults deep(const AppInfo &app, std::vector<double> *fractions = nullptr,
                        const QSet<QString> &patterns = {}) {
        const ExclusionMatcher matcher(patterns);
        ScanProgressHandler progress;
        if (fractions)
            progress = [fractions](const QString &, double f) { fractions->push_back(f); };
        return runDeepScan(app, ScanContext{locations, matcher, progress, {}});
    }
    GroupedResults leftovers(std::vector<double> *fractions = nullptr, std::stop_token stop = {}) {
        const ExclusionMatcher matcher({});
        ScanProgressHandler progress;
        if (fractions)
            progress = [fractions](const QString &, double f) { fractions->push_back(f); };
        return runLeftoverScan(makeSystemBundlePrefixes(), ScanContext{locations, matcher, progress, stop});
    }
    AppInfo fooApp() {
        return *appInfoFromBundle(
            home.bundle("Applications/Foo.app", {.identifier = "com.foo.app", .displayName = "Foo"}));
    }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    Locations locations = Locations::forHome(dir.path(), dir.path() / "SystemApplications");
};

TEST_F(WideScanTest, DeepScanFindsContainedNamesAcrossTrees) {
    home.file("Documents/Backup of com.foo.app settings.txt", 3);
    home.file("Library/Application Support/Vendor/com.foo.app.log", 4);
    home.file("Library/Caches/com.foo.app.data/nested/foo-cache.db", 5);
    home.file("Library/Caches/com.foo.app/inside-a-package-foo", 5);
    home.file("Library/Cookies/my-foo-cookies", 1);
    home.file("Library/Preferences/ByHost/com.foo.app.123.plist", 1);
    home.file("Library/Saved Application State/com.foo.app.savedState/x", 1);
    home.file("Library/CachesOld/com.foo.app", 1);
    home.file(".local/share/Trash/files/old-foo.txt", 1);
    home.file("Library/Application Support/.hidden-foo/foo.txt", 1);
    home.file("Library/Application Support/.foo", 1);
    home.file("Library/Caches/Other.app/Contents/foo.plist", 1);
    home.file("Library/Logs/unrelated.log", 1);

    const auto found = describe(deep(fooApp()), dir.path());
    using V = std::vector<std::pair<std::string, FileCategory>>;
    EXPECT_EQ(found.at(FileCategory::preferences),
              (V{{"Library/Preferences/ByHost/com.foo.app.123.plist", FileCategory::other}}));
    EXPECT_EQ(found.at(FileCategory::applicationSupport),
              (V{{"Library/Application Support/Vendor/com.foo.app.log", FileCategory::applicationSupport}}));
    EXPECT_EQ(found.at(FileCategory::caches),
              (V{{"Library/Caches/com.foo.app", FileCategory::caches},
                 {"Library/Caches/com.foo.app.data", FileCategory::caches},
                 {"Library/Caches/com.foo.app.data/nested/foo-cache.db", FileCategory::caches}}));
    EXPECT_EQ(found.at(FileCategory::other),
              (V{{"Documents/Backup of com.foo.app settings.txt", FileCategory::other},
                 {"Library/CachesOld/com.foo.app", FileCategory::other},
                 {"Library/Saved Application State/com.foo.app.savedState", FileCategory::savedState},
                 {"Library/Cookies/my-foo-cookies", FileCategory::other},
                 {".local/share/Trash/files/old-foo.txt", FileCategory::other}}));
    EXPECT_FALSE(found.contains(FileCategory::logs));
}

TEST_F(WideScanTest, DeepScanProgressAndExclusions) {
    home.file("Library/Caches/com.foo.app/inner-foo", 1);
    std::vector<double> fractions;
    const auto results = deep(fooApp(), &fractions, {QStringLiteral("caches/com.foo.app/")});
    ASSERT_EQ(fractions.size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(fractions[i], double(i + 1) / 10.0);
    // The excluded folder's name still matches; its excluded content does not.
    EXPECT_EQ(allPaths(results, dir.path()), (std::set<std::string>{"Library/Caches/com.foo.app"}));
}

TEST_F(WideScanTest, DeepScanWithEmptyIdentityFindsNothing) {
    home.file("Library/Caches/anything", 1);
    AppInfo app = fooApp();
    app.appId.clear();
    app.name.clear();
    EXPECT_TRUE(deep(app).empty());
}

TEST_F(WideScanTest, LeftoverNameRules) {
    home.bundle("SystemApplications/Installed.app", {.identifier = "com.installed.app"});
    home.bundle("SystemApplications/Utilities/Tool.app", {.identifier = "com.vendor.tool"});
    home.bundle("Applications/Vendor/Deep.app", {.identifier = "com.deep.four.parts"});
    home.bundle("Applications/.Hidden/Ghost.app", {.identifier = "com.ghost.hidden"});
    home.bundle("Elsewhere/Linked.app", {.identifier = "com.linked.app"});
    home.symlink("Applications/Linked.app", dir.path() / "Elsewhere/Linked.app");
    home.bundle("Applications/.Dotted.app", {.identifier = "com.dotted.app"});
    struct Case {
        const char *path;
        bool reported;
    };
    const Case cases[] = {
        {"Library/Preferences/com.gone.app.plist", true},
        {"Library/Preferences/com.installed.app.plist", false},
        {"Library/Preferences/com.installed.app.agent.plist", false},
        {"Library/Group Containers/group.com.installed.app", false},
        {"Library/Group Containers/ABCDE12345.com.installed.app", false},
        {"Library/Group Containers/ABCDE12345.com.gone.app", true},
        {"Library/Preferences/com.vendor.tool.plist", false},
        {"Library/Application Support/com.deep.four.parts", false},
        {"Library/Preferences/com.ghost.hidden.plist", true},
        {"Library/Preferences/com.linked.app.plist", false},
        {"Library/Preferences/Foo.plist", false},
        {"Library/Preferences/com.foo.plist", false},
        {"Library/Caches/com.foo.bar", false},
        {"Library/Caches/COM.APPLE.Safari", false},
        {"Library/Caches/Group.Apple.notes.x", false},
        {"Library/Caches/com.apple.coregraphics.y", false},
        {"Library/Logs/.com.gone.hidden", false},
        // The deciding prefixes hold for the full name, whose base name lost a component.
        {"Library/Group Containers/group.com.apple.notes", false},
        {"Library/Group Containers/GROUP.Com.Apple.Mail", false},
        {"Library/Application Support/apple.music.x", false},
        // The catalogue lists a hidden bundle at the top, so it is installed.
        {"Library/Preferences/com.dotted.app.plist", false},
    };
    for (const auto &c : cases)
        home.file(c.path, 1);
    const auto paths = allPaths(leftovers(), dir.path());
    for (const auto &c : cases)
        EXPECT_EQ(paths.contains(c.path), c.reported) << c.path;
}

TEST_F(WideScanTest, LeftoverFoldersAndTheirContentsEachOnce) {
    home.file("Library/Application Support/com.gone.tool.data/com.gone.tool.db", 10);
    home.file("Library/Preferences/ByHost/com.gone.app.1234.plist", 1);
    home.file("Library/Caches/Bundle.app/Contents/com.gone.app.inner", 1);
    std::vector<double> fractions;
    const auto results = leftovers(&fractions);
    const auto found = describe(results, dir.path());
    using V = std::vector<std::pair<std::string, FileCategory>>;
    EXPECT_EQ(
        found.at(FileCategory::applicationSupport),
        (V{{"Library/Application Support/com.gone.tool.data", FileCategory::applicationSupport},
           {"Library/Application Support/com.gone.tool.data/com.gone.tool.db", FileCategory::applicationSupport}}));
    EXPECT_EQ(found.at(FileCategory::other),
              (V{{"Library/Preferences/ByHost/com.gone.app.1234.plist", FileCategory::other}}));
    EXPECT_FALSE(found.contains(FileCategory::preferences));
    EXPECT_FALSE(found.contains(FileCategory::caches));
    EXPECT_EQ(results.at(FileCategory::applicationSupport).front().size, 10);
    ASSERT_EQ(fractions.size(), 17u);
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
    EXPECT_DOUBLE_EQ(fractions.front(), 1.0 / 17.0);
}

TEST_F(WideScanTest, LeftoverScanStopsWhenCancelled) {
    home.file("Library/Preferences/com.gone.app.plist", 1);
    std::stop_source source;
    source.request_stop();
    EXPECT_TRUE(leftovers(nullptr, source.get_token()).empty());
}

TEST_F(WideScanTest, SystemPrefixesAreTheSixtyNineDistinctOnes) {
    EXPECT_EQ(makeSystemBundlePrefixes().size(), 69);
}

TEST_F(WideScanTest, LinksAndLoopsAreNeverFollowed) {
    home.file("Elsewhere/com.gone.app.plist", 1);
    home.symlink("Library/Caches/link-to-elsewhere", dir.path() / "Elsewhere");
    home.symlink("Library/Caches/loop", dir.path() / "Library");
    const auto paths = allPaths(leftovers(), dir.path());
    EXPECT_TRUE(paths.empty());
    home.file("Library/Caches/real-foo", 1);
    const auto deepPaths = allPaths(deep(fooApp()), dir.path());
    EXPECT_EQ(deepPaths, (std::set<std::string>{"Library/Caches/real-foo"}));
}
