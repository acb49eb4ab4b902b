// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/HomeLayout.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/LinuxRoots.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace engine;

TEST(LayoutFacts, CopiesShareThemAndAChangeToOneCopyLeavesTheOthers) {
    AppInfo vim;
    vim.origin = AppOrigin::package;
    setLinuxFacts(vim, LinuxAppFacts{.packageName = "vim"});
    AppInfo copy = vim;
    EXPECT_EQ(copy.layoutFacts, vim.layoutFacts) << "a copy shares the facts";
    editLinuxFacts(copy).packageName = "nvi";
    EXPECT_EQ(linuxFacts(vim)->packageName, "vim");
    EXPECT_EQ(linuxFacts(copy)->packageName, "nvi");
    EXPECT_NE(copy, vim);

    // Equal facts made apart are equal; facts and none are not.
    AppInfo remade = vim;
    setLinuxFacts(remade, LinuxAppFacts{.packageName = "vim"});
    EXPECT_NE(remade.layoutFacts, vim.layoutFacts);
    EXPECT_EQ(remade, vim);
    AppInfo bundle = vim;
    bundle.layoutFacts.reset();
    EXPECT_EQ(linuxFacts(bundle), nullptr);
    EXPECT_NE(bundle, vim);
}

TEST(HomeLayout, TheLeftoverRulesChoiceChangesOnlyTheLocationsItIsMadeOn) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path() / "linux");
    const Locations listed = sys.locations();
    const bool before = listed.linuxRoots->allLeftoverRules;
    Locations chosen = listed;
    ASSERT_TRUE(hasLeftoverRulesChoice(chosen));
    setAllLeftoverRules(chosen, !before);
    EXPECT_EQ(chosen.linuxRoots->allLeftoverRules, !before);
    EXPECT_EQ(listed.linuxRoots->allLeftoverRules, before);

    Locations macos = Locations::forHome(tmp.path() / "mac");
    EXPECT_FALSE(hasLeftoverRulesChoice(macos));
    setAllLeftoverRules(macos, true);
    EXPECT_FALSE(macos.isLinuxLayout());
}

TEST(HomeLayout, ADroppedFileGivesItsAppOrSaysWhyNotInEachLayout) {
    fixtures::TempDir tmp;
    fixtures::HomeBuilder mac(tmp.path() / "mac");
    mac.withLibraryFolders();
    mac.bundle("Applications/Good.app", {.identifier = QStringLiteral("com.example.Good")});
    mac.folder("Applications/Broken.app/Contents");
    mac.file("notes.txt", 10);
    fixtures::LinuxSystem sys(tmp.path() / "linux");
    sys.userEntry("tool.desktop", "Type=Application\nName=Tool\nExec=tool\n");
    sys.file(sys.home() / "notes.txt");
    sys.file(sys.home() / "link.desktop", "[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.org\n");
    const Locations macos = Locations::forHome(mac.home());
    const Locations linux = sys.locations();

    struct Case {
        const Locations &locations;
        fs::path file;
        std::optional<QString> name; // of the app, or none
        AppFileError error = AppFileError::notAnAppFile;
    };
    const Case cases[] = {
        {macos, mac.at("Applications/Good.app"), QStringLiteral("Good")},
        {macos, mac.at("Applications/Good.app").native() + "/", QStringLiteral("Good")},
        {macos, mac.at("Applications/Broken.app"), std::nullopt, AppFileError::unreadableBundle},
        {macos, mac.at("notes.txt"), std::nullopt, AppFileError::notABundle},
        {linux, sys.data() / "applications/tool.desktop", QStringLiteral("Tool")},
        {linux, sys.home() / "link.desktop", std::nullopt, AppFileError::notAnAppFile},
        {linux, sys.home() / "notes.txt", std::nullopt, AppFileError::notAnAppFile},
    };
    for (const auto &c : cases) {
        const auto opened = appFromFile(c.locations, c.file);
        if (c.name) {
            ASSERT_TRUE(opened.app) << c.file;
            EXPECT_EQ(opened.app->name, *c.name) << c.file;
            EXPECT_EQ(linuxFacts(*opened.app) != nullptr, c.locations.isLinuxLayout()) << c.file;
        } else {
            EXPECT_FALSE(opened.app) << c.file;
            EXPECT_EQ(opened.error, c.error) << c.file;
        }
    }
}
