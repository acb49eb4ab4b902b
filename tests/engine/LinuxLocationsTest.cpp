// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Layout.h"
#include "engine/LeftoverRulesSetting.h"
#include "engine/Locations.h"
#include "engine/ScanContext.h"
#include "engine/linux/LinuxRoots.h"
#include "tests/support/FileChecks.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Only XDG_DATA_DIRS is answered and every other variable counts as unset, so the folders fall
// back to their defaults below the given home. The environment of the machine running the tests
// has no influence.
LinuxRoots rootsFor(const fs::path &root) {
    auto xdg = platform::XdgEnvironment::resolve(root / "home", [&](const char *name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_DATA_DIRS")
            return (root / "usr/share").native();
        return std::nullopt;
    });
    return LinuxRoots::make(std::move(xdg), platform::SystemRoots::under(root));
}

} // namespace

// None of these folders is created, so the lists follow from the roots alone and not from what
// exists on disk.
TEST(LinuxLocations, CategoriesFollowTheXdgFolders) {
    fixtures::TempDir tmp;
    const fs::path home = tmp.path() / "home";
    const auto locations = Locations::forLinux(rootsFor(tmp.path()));
    ASSERT_EQ(locations.layout(), Layout::linuxDesktop);
    const std::map<FileCategory, std::vector<fs::path>> expected = {
        {FileCategory::preferences, {home / ".config", home / ".config/mozilla", home / ".config/JetBrains"}},
        {FileCategory::applicationSupport, {home / ".local/share", home / ".local/share/JetBrains"}},
        {FileCategory::caches, {home / ".cache", home / ".cache/mozilla", home / ".cache/JetBrains"}},
        {FileCategory::savedState, {home / ".local/state"}},
        {FileCategory::containers, {home / ".var/app", home / "snap"}},
        {FileCategory::other, {home / ".config/autostart", home, home / ".mozilla"}},
    };
    // Copying into a map makes the comparison independent of how the categories are ordered; the
    // order of folders within a category still counts.
    std::map<FileCategory, std::vector<fs::path>> actual;
    for (const auto &[category, folders] : locations.categoryPaths)
        actual[category] = folders;
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(locations.trashFolder, home / ".local/share/Trash");
    EXPECT_TRUE(locations.accessProbeFolder.empty());
    // The user's applications first, then the data dirs with the exports added.
    EXPECT_EQ(locations.applicationFolders,
              (std::vector<fs::path>{home / ".local/share/applications", tmp.path() / "usr/share/applications",
                                     home / ".local/share/flatpak/exports/share/applications",
                                     tmp.path() / "var/lib/flatpak/exports/share/applications",
                                     tmp.path() / "var/lib/snapd/desktop/applications"}));
    // A vendor folder's children count as the folder the vendor folder lies in.
    EXPECT_EQ(categoryOfPath(locations, (home / ".config/app/x").native()), FileCategory::preferences);
    // JetBrains is itself a listed folder, so Idea is a direct child of it and still counts as
    // preferences. In the same way .mozilla lies in the home, whose category is other.
    EXPECT_EQ(categoryOfPath(locations, (home / ".config/JetBrains/Idea/x").native()), FileCategory::preferences);
    EXPECT_EQ(categoryOfPath(locations, (home / ".cache/mozilla/firefox/x").native()), FileCategory::caches);
    EXPECT_EQ(categoryOfPath(locations, (home / ".mozilla/firefox/x").native()), FileCategory::other);
    EXPECT_EQ(Locations::forHome(home).layout(), Layout::macos);
}

// An empty Library folder is not enough; it takes a known subfolder such as Caches to choose the
// macOS layout. An explicit choice is followed without that check, as the home that doesn't exist
// shows, and the automatic choice falls back to Linux there.
TEST(LinuxLocations, AutomaticLayoutNeedsALibraryFolderOfTheMacLayout) {
    fixtures::TempDir tmp;
    const fs::path home = tmp.path() / "home";
    fs::create_directories(home / "Library");
    EXPECT_EQ(automaticLayout(home), Layout::linuxDesktop) << "an empty Library is not the macOS layout";
    fs::create_directories(home / "Library/Caches");
    EXPECT_EQ(automaticLayout(home), Layout::macos);
    EXPECT_EQ(resolveLayout(LayoutChoice::linuxDesktop, home), Layout::linuxDesktop);
    EXPECT_EQ(resolveLayout(LayoutChoice::macos, tmp.path() / "none"), Layout::macos);
    EXPECT_EQ(resolveLayout(LayoutChoice::automatic, tmp.path() / "none"), Layout::linuxDesktop);
}

TEST(LinuxLocations, LayoutNamesAndTheStoredSetting) {
    for (const auto choice : {LayoutChoice::automatic, LayoutChoice::macos, LayoutChoice::linuxDesktop})
        EXPECT_EQ(layoutChoiceFromName(layoutChoiceName(choice)), choice);
    EXPECT_FALSE(layoutChoiceFromName("Linux"));
    EXPECT_FALSE(layoutChoiceFromName(""));
    // The test counts on an untouched setting at the start, and the setting outlives a single
    // call. That is why automatic is stored again at the end, so tests that run later find the
    // default.
    EXPECT_EQ(storedLayoutChoice(), LayoutChoice::automatic);
    storeLayoutChoice(LayoutChoice::linuxDesktop);
    EXPECT_EQ(storedLayoutChoice(), LayoutChoice::linuxDesktop);
    storeLayoutChoice(LayoutChoice::automatic);
    EXPECT_EQ(storedLayoutChoice(), LayoutChoice::automatic);

    // The preferences' choice is stored at once and tells whether a restart changes the layout.
    const fixtures::TempDir home;
    // The arguments are the new choice, the layout now running and the home. The result is true
    // only if the choice leads to another layout: macos differs from the running Linux layout,
    // while automatic resolves to Linux in this empty home. The choice is stored in both cases.
    EXPECT_TRUE(chooseLayout(LayoutChoice::macos, Layout::linuxDesktop, home.path()));
    EXPECT_EQ(storedLayoutChoice(), LayoutChoice::macos);
    EXPECT_FALSE(chooseLayout(LayoutChoice::automatic, Layout::linuxDesktop, home.path())) << "no Library folder";
    EXPECT_EQ(storedLayoutChoice(), LayoutChoice::automatic);
    EXPECT_FALSE(chooseLayout(LayoutChoice::linuxDesktop, Layout::linuxDesktop, home.path()));
    storeLayoutChoice(LayoutChoice::automatic);
}

// As with the layout, the default is expected first and put back last. Names are matched exactly,
// so all is accepted and All is not.
TEST(LinuxLocations, TheStoredLeftoverRulesChoice) {
    EXPECT_EQ(storedLeftoverRulesChoice(), LeftoverRulesChoice::automatic);
    storeLeftoverRulesChoice(LeftoverRulesChoice::all);
    EXPECT_EQ(storedLeftoverRulesChoice(), LeftoverRulesChoice::all);
    EXPECT_EQ(leftoverRulesChoiceFromName("all"), LeftoverRulesChoice::all);
    EXPECT_FALSE(leftoverRulesChoiceFromName("All"));
    storeLeftoverRulesChoice(LeftoverRulesChoice::automatic);
    EXPECT_EQ(storedLeftoverRulesChoice(), LeftoverRulesChoice::automatic);
}
