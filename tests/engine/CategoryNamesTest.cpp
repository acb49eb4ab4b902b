// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CategoryNames.h"
#include "engine/Locations.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

using engine::CategoryNames;
using engine::FileCategory;

namespace {
engine::FileItem itemAt(const std::string &path, FileCategory category) {
    engine::FileItem item;
    item.path = path;
    item.category = category;
    return item;
}
} // namespace

TEST(CategoryNamesTest, EachLayoutNamesTheCategoriesInItsOwnWords) {
    const CategoryNames mac;
    const auto desktop = CategoryNames::forLinux("/home/u/.var/app", "/home/u/snap");
    const struct {
        FileCategory category;
        const char *mac;
        const char *linuxWord;
    } cases[] = {
        {FileCategory::preferences, "Preferences", "Settings"},
        {FileCategory::applicationSupport, "Application Support", "Data"},
        {FileCategory::caches, "Caches", "Cache"},
        {FileCategory::logs, "Logs", "Logs"},
        {FileCategory::savedState, "Saved State", "State"},
        {FileCategory::containers, "Containers", "Flatpak and Snap data"},
        {FileCategory::other, "Other", "Other"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mac.name(c.category), QLatin1String(c.mac));
        EXPECT_EQ(mac.name(c.category), engine::rawValue(c.category));
        EXPECT_EQ(desktop.name(c.category), QLatin1String(c.linuxWord));
    }
    // Every category has a word of its own in the Linux layout.
    for (const FileCategory category : engine::allFileCategories)
        EXPECT_FALSE(desktop.name(category).isEmpty()) << int(category);
}

TEST(CategoryNamesTest, ASandboxItemSaysWhoseSandboxItIs) {
    const auto desktop = CategoryNames::forLinux("/home/u/.var/app", "/home/u/snap");
    const auto flatpak = itemAt("/home/u/.var/app/org.example.Notes", FileCategory::containers);
    const auto snap = itemAt("/home/u/snap/notes", FileCategory::containers);
    // Only inside the folder: a sibling whose name merely starts the same is not.
    const auto lookalike = itemAt("/home/u/snapshots/notes", FileCategory::containers);
    const struct {
        std::vector<engine::FileItem> items;
        const char *section;
    } cases[] = {
        {{flatpak}, "Flatpak data"},
        {{snap}, "Snap data"},
        {{flatpak, snap}, "Flatpak and Snap data"},
        {{lookalike}, "Flatpak and Snap data"},
        {{}, "Flatpak and Snap data"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(desktop.sectionName(FileCategory::containers, c.items), QLatin1String(c.section)) << c.section;
    EXPECT_EQ(desktop.name(flatpak), QStringLiteral("Flatpak data"));
    EXPECT_EQ(desktop.name(snap), QStringLiteral("Snap data"));
    EXPECT_EQ(CategoryNames().name(flatpak), QStringLiteral("Containers"));
}

TEST(CategoryNamesTest, TheLayoutOfTheLocationsChoosesTheWords) {
    fixtures::TempDir dir;
    fixtures::LinuxSystem sys{dir.path() / "linux"};
    const auto desktop = CategoryNames::of(sys.locations());
    EXPECT_EQ(desktop.layout(), engine::Layout::linuxDesktop);
    EXPECT_EQ(desktop.name(itemAt((sys.home() / "snap/notes").native(), FileCategory::containers)),
              QStringLiteral("Snap data"));
    const auto mac = CategoryNames::of(engine::Locations::forHome(dir.path(), dir.path() / "none"));
    EXPECT_EQ(mac.layout(), engine::Layout::macos);
    EXPECT_EQ(mac.name(FileCategory::preferences), QStringLiteral("Preferences"));
}
