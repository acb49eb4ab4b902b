// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SampleHome.h"
#include "engine/Exclusions.h"
#include "engine/FileItem.h"
#include "engine/Locations.h"
#include "engine/macos/BundleReader.h"
#include "engine/macos/LeftoverScan.h"
#include "engine/macos/SystemBundlePrefixes.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

using namespace fixtures;
namespace fs = std::filesystem;

namespace {
engine::Locations sampleLocations(const fs::path &home) {
    // No system application folder: only the sample's bundles are installed.
    return engine::Locations::forHome(home, home / "System" / "Applications");
}
} // namespace

TEST(SampleHomeTest, InstallsItsBundlesAndReadsTheLocalisedName) {
    TempDir dir;
    const fs::path home = dir.path() / "home";
    makeSampleHome(home);

    int bundles = 0;
    for (auto it = fs::recursive_directory_iterator(home / "Applications"); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->path().extension() == ".app") {
            ++bundles;
            it.disable_recursion_pending();
        }
    }
    EXPECT_EQ(bundles, kSampleBundleCount);
    // One bundle has no identifier; the one in Utilities is still found.
    const auto installed = engine::installedBundleIdentifiers(sampleLocations(home));
    EXPECT_EQ(installed.size(), size_t(kSampleBundleCount - 1));
    EXPECT_TRUE(installed.contains("com.peekware.diskpeek"));

    const auto localised = engine::appInfoFromBundle(home / kSampleLocalizedBundle);
    ASSERT_TRUE(localised);
    EXPECT_EQ(localised->name, QString::fromUtf8(kSampleLocalizedName));
    const auto chosen = engine::appInfoFromBundle(home / kSampleAppBundle);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->appId, QString::fromUtf8(kSampleAppIdentifier));
}

TEST(SampleHomeTest, LinksToALargeFolderThatMeasuringDoesNotFollow) {
    TempDir dir;
    const fs::path home = dir.path() / "home";
    makeSampleHome(home);

    const fs::path link = home / kSampleLargeLink;
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_GE(engine::directorySize(fs::read_symlink(link)), 8'000'000);
    EXPECT_LT(engine::directorySize(link.parent_path()), 1'000'000);
}

TEST(SampleHomeTest, LeftoversAreOnlyThoseOfRemovedApplications) {
    TempDir dir;
    const fs::path home = dir.path() / "home";
    makeSampleHome(home);

    const auto locations = sampleLocations(home);
    const engine::ExclusionMatcher noExclusions{QSet<QString>{}};
    const auto results = engine::runLeftoverScan(engine::makeSystemBundlePrefixes(),
                                                 engine::ScanContext{locations, noExclusions, {}, {}});
    std::vector<std::string> names;
    for (const auto &item : engine::allItems(results))
        names.push_back(fs::path(item.path).filename().native());
    EXPECT_NE(std::find(names.begin(), names.end(), "com.oldvendor.gone.plist"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "com.removed.sandboxed.notes"), names.end());
    for (const auto &name : names) {
        EXPECT_EQ(name.find("acme"), std::string::npos) << name;
        const QString lower = QString::fromStdString(name).toLower();
        for (const char *prefix : {"com.apple.", "apple.", "group.com.apple.", "group.apple."})
            EXPECT_FALSE(lower.startsWith(QLatin1String(prefix))) << name;
    }
}

TEST(SampleHomeTest, LargeTreeIsDeterministicAndNearItsSize) {
    TempDir dir;
    const auto first = makeLargeTree(dir.path() / "a", 3000);
    const auto second = makeLargeTree(dir.path() / "b", 3000);
    EXPECT_EQ(first.files, second.files);
    EXPECT_EQ(first.folders, second.folders);
    EXPECT_EQ(first.bytes, second.bytes);
    EXPECT_NEAR(double(first.entries()), 3000.0, 60.0);
    EXPECT_TRUE(fs::is_directory(dir.path() / "a" / "Library" / "Caches" / kSampleAppIdentifier));
}
