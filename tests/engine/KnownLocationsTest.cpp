// SPDX-License-Identifier: GPL-3.0-or-later
// The table of known locations: what a file may say, what is refused, and
// how the Linux scans use it both ways.
#include "engine/KnownLocations.h"
#include "engine/Exclusions.h"
#include "engine/HomeLayout.h"
#include "engine/linux/LinuxLeftoverScan.h"
#include "engine/linux/LinuxRelatedFileScan.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace engine;

namespace {

void write(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string app(const std::string &name, const std::string &match, const std::string &paths) {
    return R"({"name": ")" + name + R"(", "match": )" + match + R"(, "paths": )" + paths +
           R"(, "source": "the app's manual"})";
}

std::string file(const std::vector<std::string> &apps, const std::string &shared = {}) {
    std::string text = R"({"apps": [)";
    for (size_t i = 0; i < apps.size(); ++i)
        text += (i ? ", " : "") + apps[i];
    text += "]";
    if (!shared.empty())
        text += R"(, "shared": )" + shared;
    return text + "}";
}

} // namespace

TEST(KnownLocations, BadFilesAndEntriesAreRefusedWithAReasonAndTheRestIsRead) {
    fixtures::TempDir tmp;
    const fs::path user = tmp.path() / "user", shipped = tmp.path() / "shipped";
    const std::string good =
        app("Pidgin", R"({"programs": ["pidgin"]})", R"([{"path": "~/.purple", "category": "Application Support"}])");
    struct Case {
        const char *name;
        std::string paths;
    };
    const Case bad[] = {
        {"parent", R"([{"path": "~/../etc", "category": "Other"}])"},
        {"absolute", R"([{"path": "/etc/passwd", "category": "Other"}])"},
        {"two-stars", R"([{"path": "$XDG_CONFIG_HOME/a*b*", "category": "Other"}])"},
        {"star-inside", R"([{"path": "$XDG_CONFIG_HOME/a*/b", "category": "Other"}])"},
        {"only-a-star", R"([{"path": "~/*", "category": "Other"}])"},
        {"unknown-base", R"([{"path": "$HOME/.x", "category": "Other"}])"},
        {"unknown-category", R"([{"path": "~/.x", "category": "Stuff"}])"},
        {"no-paths", R"([])"},
    };
    std::vector<std::string> entries{good};
    for (const auto &c : bad)
        entries.push_back(app(c.name, R"({"programs": ["x"]})", c.paths));
    entries.push_back(R"({"name": "no keys", "match": {}, "paths": [{"path": "~/.y", "category": "Other"}],
                         "source": "s"})");
    entries.push_back(R"({"name": "no source", "match": {"programs": ["y"]},
                         "paths": [{"path": "~/.y", "category": "Other"}]})");
    write(shipped / "mixed.json", file(entries));
    write(shipped / "broken.json", "{\"apps\": [");
    write(shipped / "list.json", "[1, 2]");
    write(shipped / "readme.txt", "not a table");
    // The user's file of one name replaces the shipped one.
    write(shipped / "vlc.json",
          file({app("VLC", R"({"programs": ["vlc"]})", R"([{"path": "~/.shipped", "category": "Other"}])")}));
    write(user / "vlc.json", file({app("VLC", R"({"programs": ["vlc"]})",
                                       R"([{"path": "$XDG_CACHE_HOME/vlc-extra*", "category": "Caches"}])")}));

    const auto table = readKnownLocations({user, shipped});
    std::set<std::string> names;
    for (const auto &known : table.apps)
        names.insert(known.name.toStdString());
    EXPECT_EQ(names, (std::set<std::string>{"Pidgin", "VLC"}));
    EXPECT_EQ(table.refused.size(), std::size(bad) + 2 + 2) << table.refused.join(u'\n').toStdString();
    for (const auto &known : table.apps) {
        if (known.name == QStringLiteral("VLC")) {
            ASSERT_EQ(known.paths.size(), 1u);
            EXPECT_EQ(known.paths[0], (KnownPath{KnownPath::Base::cacheHome, "vlc-extra*", FileCategory::caches}));
        }
    }
}

#ifdef BRUSHWICK_SHIPPED_LOCATIONS
TEST(KnownLocations, EveryShippedFileIsReadWholeAndNoPathHasTwoApps) {
    const auto table = readKnownLocations({fs::path(BRUSHWICK_SHIPPED_LOCATIONS)});
    EXPECT_TRUE(table.refused.isEmpty()) << table.refused.join(u'\n').toStdString();
    // A path two files' apps name is a vendor's shared path, or a mistake.
    std::map<std::pair<int, std::string>, std::size_t> fileOf;
    for (const auto &known : table.apps) {
        EXPECT_FALSE(known.source.trimmed().isEmpty()) << known.name.toStdString();
        for (const auto &path : known.paths) {
            const auto [at, fresh] = fileOf.emplace(std::make_pair(int(path.base), path.relative), known.file);
            EXPECT_TRUE(fresh || at->second == known.file)
                << path.relative << " is named in " << table.files[at->second].path << " and "
                << table.files[known.file].path;
        }
    }
}
#endif

namespace {

class KnownLocationsScanTest : public ::testing::Test {
protected:
    void package(const std::string &name, const std::string &program) {
        sys.systemEntry(name + ".desktop", "Type=Application\nName=" + name + "\nExec=" + program + "\n");
        sys.dpkgPackage(name, "1.0", {"/usr/share/applications/" + name + ".desktop"});
    }
    void table(const std::string &name, const std::string &text) {
        write(sys.data() / "brushwick/locations" / (name + ".json"), text);
    }
    std::set<std::string> related(const std::string &id) const {
        const auto locations = sys.locations();
        for (const auto &app : installedApps(locations, false)) {
            if (app.appId.toStdString() == id)
                return known(runLinuxRelatedFileScan(app, ScanContext{locations, none, {}, {}}));
        }
        ADD_FAILURE() << "no app " << id;
        return {};
    }
    std::set<std::string> leftovers() const {
        return known(runLinuxLeftoverScan(ScanContext{sys.locations(), none, {}, {}}));
    }
    // The items found through the table, below the home.
    std::set<std::string> known(const GroupedResults &results) const {
        std::set<std::string> found;
        for (const auto &[category, items] : results) {
            for (const auto &item : items) {
                if (item.match == MatchReason::knownLocation)
                    found.insert(item.path.substr(sys.home().native().size() + 1));
            }
        }
        return found;
    }

    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    const ExclusionMatcher none{QSet<QString>{}};
};

} // namespace

TEST_F(KnownLocationsScanTest, AnInstalledAppGetsItsKnownPathsAndAGoneOneLeavesThemAsLeftovers) {
    table("pidgin", file({app("Pidgin", R"({"desktopIds": ["pidgin"], "programs": ["pidgin"]})",
                              R"([{"path": "~/.purple", "category": "Application Support"},
                                  {"path": "$XDG_CONFIG_HOME/xfce4/terminal", "category": "Preferences"},
                                  {"path": "$XDG_CONFIG_HOME/Pidgin-*", "category": "Preferences"}])")}));
    for (const char *path : {".purple/accounts.xml", ".config/xfce4/terminal/terminalrc", ".config/Pidgin-2.14/x",
                             ".config/Pidgin-3.0/x", ".config/xfce4/panel/x"})
        sys.file(sys.home() / path);
    // An entry no package owns: removing the file removes the app.
    sys.systemEntry("pidgin.desktop", "Type=Application\nName=Pidgin\nExec=pidgin\n");
    EXPECT_EQ(related("pidgin"), (std::set<std::string>{".purple", ".config/xfce4/terminal", ".config/Pidgin-2.14",
                                                        ".config/Pidgin-3.0"}));
    EXPECT_EQ(leftovers(), std::set<std::string>{}) << "an installed app's known paths are never leftovers";
    // The list remembers Pidgin; an app of the table never seen here is no evidence of anything.
    rememberListedApps(sys.locations(), installedApps(sys.locations(), false));
    table("never",
          file({app("Never", R"({"programs": ["never"]})", R"([{"path": "~/.never-seen", "category": "Other"}])")}));
    sys.file(sys.home() / ".never-seen/x");

    fs::remove(sys.usrShare() / "applications/pidgin.desktop");
    EXPECT_EQ(leftovers(), (std::set<std::string>{".purple", ".config/xfce4/terminal", ".config/Pidgin-2.14",
                                                  ".config/Pidgin-3.0"}));
    // Its program still on the search path: not gone.
    sys.executable(sys.sys("/usr/bin/pidgin"));
    EXPECT_EQ(leftovers(), std::set<std::string>{});
}

TEST_F(KnownLocationsScanTest, APathTwoInstalledAppsNameGoesToNeitherAndAVendorsSharedPathToItsLastApp) {
    table("vendor",
          file({app("Writer", R"({"programs": ["writer"]})",
                    R"([{"path": "~/.suite-writer", "category": "Preferences"},
                                  {"path": "~/.both", "category": "Other"}])"),
                app("Sheets", R"({"programs": ["sheets"]})", R"([{"path": "~/.both", "category": "Other"}])")},
               R"([{"path": "~/.suite-updater", "category": "Application Support"}])"));
    for (const char *path : {".suite-writer/x", ".both/x", ".suite-updater/x"})
        sys.file(sys.home() / path);
    package("writer", "writer");
    package("sheets", "sheets");
    EXPECT_EQ(related("writer"), std::set<std::string>{".suite-writer"});
    EXPECT_EQ(related("sheets"), std::set<std::string>{});

    fs::remove(sys.usrShare() / "applications/sheets.desktop");
    EXPECT_EQ(related("writer"), (std::set<std::string>{".suite-writer", ".both", ".suite-updater"}));
    EXPECT_EQ(leftovers(), std::set<std::string>{}) << "the vendor's last app keeps its shared paths";
}
