// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Exclusions.h"
#include "engine/macos/BundleReader.h"
#include "engine/macos/DeepScan.h"
#include "engine/macos/LeftoverScan.h"
#include "engine/macos/RelatedFileScan.h"
#include "engine/macos/SystemBundlePrefixes.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
namespace fs = std::filesystem;

namespace {
std::map<std::string, MatchReason> reasonsByName(const GroupedResults &results) {
    std::map<std::string, MatchReason> out;
    for (const auto &[category, items] : results) {
        for (const auto &item : items)
            out[item.name().toStdString()] = item.match;
    }
    return out;
}
} // namespace

// Every item a scan finds says which test found it: the first related-file
// test that holds, the deep scan's containment, the leftover scan's orphan test.
class MatchReasonTest : public ::testing::Test {
protected:
    void SetUp() override { home.withLibraryFolders(); }
    ScanContext context() { return ScanContext{locations, matcher, {}, {}}; }

    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
    Locations locations = Locations::forHome(dir.path(), dir.path() / "SystemApplications");
    const ExclusionMatcher matcher{QSet<QString>{}};
};

TEST_F(MatchReasonTest, EachTestOfTheRelatedFileScan) {
    const auto app = *appInfoFromBundle(
        home.bundle("Applications/Foo Tool.app", {.identifier = "com.Foo.App", .displayName = "Foo"}));
    const std::vector<std::pair<const char *, MatchReason>> cases = {
        {"Library/Preferences/com.foo.app.plist", MatchReason::identifierIsBaseName},
        {"Library/Saved Application State/com.foo.app.savedState", MatchReason::identifierIsBaseName},
        {"Library/Preferences/Foo.plist", MatchReason::nameIsBaseName},
        {"Library/Logs/foo.log", MatchReason::nameIsBaseName},
        {"Library/Caches/com.foo.app.helper.db", MatchReason::identifierDotPrefix},
        {"Library/Application Support/foo.bar.cache", MatchReason::nameDotPrefix},
        {"Library/Group Containers/group.com.foo.app", MatchReason::groupContainer},
        {"Library/Containers/com.foo.application", MatchReason::identifierPrefix},
    };
    for (const auto &[path, reason] : cases)
        home.file(path, 3);
    const auto found = reasonsByName(runRelatedFileScan(app, context()));
    for (const auto &[path, reason] : cases) {
        const std::string name = fs::path(path).filename().native();
        ASSERT_TRUE(found.contains(name)) << name;
        EXPECT_EQ(found.at(name), reason) << name << ": " << matchReasonKey(found.at(name));
        EXPECT_FALSE(matchReasonSentence(reason).isEmpty());
    }
    EXPECT_EQ(found.at("Foo.app"), MatchReason::bundleItself);
}

TEST_F(MatchReasonTest, DeepAndLeftoverScansSayWhy) {
    const auto app =
        *appInfoFromBundle(home.bundle("Applications/Foo.app", {.identifier = "com.foo.app", .displayName = "Foo"}));
    home.file("Library/Caches/Vendor/x-com.foo.app-y", 1);
    home.file("Documents/notes about foo.txt", 1);
    home.file("Library/Preferences/com.foo.app.plist", 1);
    const auto deep = reasonsByName(runDeepScan(app, context()));
    EXPECT_EQ(deep.at("x-com.foo.app-y"), MatchReason::containsIdentifier);
    EXPECT_EQ(deep.at("notes about foo.txt"), MatchReason::containsName);
    EXPECT_EQ(deep.at("com.foo.app.plist"), MatchReason::identifierIsBaseName);

    home.file("Library/Preferences/com.gone.tool.plist", 1);
    const auto leftovers = reasonsByName(runLeftoverScan(makeSystemBundlePrefixes(), context()));
    EXPECT_EQ(leftovers.at("com.gone.tool.plist"), MatchReason::orphanedIdentifier);
    EXPECT_FALSE(leftovers.contains("com.foo.app.plist")); // Foo is installed
}

TEST(MatchReasonTextTest, EveryReasonHasAKeyAndASentence) {
    std::set<std::string> keys;
    for (int r = int(MatchReason::unknown); r <= int(MatchReason::knownLocation); ++r) {
        const auto reason = MatchReason(r);
        EXPECT_TRUE(keys.insert(matchReasonKey(reason)).second) << r;
        EXPECT_EQ(matchReasonSentence(reason).isEmpty(), reason == MatchReason::unknown) << r;
    }
}
