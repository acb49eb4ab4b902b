// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux leftover rules over a fixture system: each report needs evidence
// that its application is gone, and unknown state reports nothing.
#include "engine/linux/LinuxLeftoverScan.h"
#include "engine/Exclusions.h"
#include "engine/HomeLayout.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/RememberedApps.h"
#include "engine/linux/RemovedPackages.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Found = std::map<FileCategory, std::set<std::string>>;

// Every test gets its own object and so its own fixture system, built by SetUp; a test then adds
// or removes files before it scans. The expected sets below are compared whole, so a new entry in
// SetUp that gets reported must also be added to them.
class LinuxLeftoverScanTest : public ::testing::Test {
protected:
    // The order matters: the data folders have to exist before they are aged, and the ageing has
    // to be done before the single recent folder gets its own age. Launchers come last because the
    // dead-launcher rule looks at their targets, not at their age.
    void SetUp() override {
        const auto home = sys.home();
        sys.flatpakApp("org.example.Installed", "1.0", "Type=Application\nName=Installed\nExec=installed\n");
        // The new application names its former id, so .var/app/org.example.Renamed still has an
        // owner and must stay out of the report, although no application is installed under that
        // id.
        sys.flatpakApp("org.example.NewName", "2.0",
                       "Type=Application\nName=New\nExec=new\n"
                       "X-Flatpak-RenamedFrom=org.example.Renamed.desktop;\n");
        sys.flatpakRuntime("org.gnome.Platform");
        sys.snap("firefox", "128.0", "Type=Application\nName=Firefox\nExec=/snap/bin/firefox\n");
        sys.systemEntry("vlc.desktop", "Type=Application\nName=VLC media player\nExec=/usr/bin/vlc %U\n");
        sys.systemEntry("code.desktop", "Type=Application\nName=Visual Studio Code\nExec=code\n");
        // An entry with Hidden=true still counts as a sign of the application:
        // .config/org.hidden.App is created below and is not expected in any report.
        sys.userEntry("org.hidden.App.desktop", "Type=Application\nName=Hidden\nHidden=true\n");
        // These four files stand for software known by something other than a desktop entry: a
        // D-Bus service, AppStream metadata, a settings schema and a systemd user unit. Each one
        // keeps a folder below out of the report. For com.example.Suite that folder is
        // .cache/com.example.Suite.Writer, so a known id also covers longer ids that begin with
        // it.
        sys.file(sys.usrShare() / "dbus-1/services/org.example.Daemon.service");
        sys.file(sys.usrShare() / "metainfo/com.example.Suite.metainfo.xml");
        sys.file(sys.usrShare() / "glib-2.0/schemas/org.example.schema.gschema.xml");
        sys.file(sys.sys("/usr/lib/systemd/user/com.example.Agent.service"));

        // Only a few of these are leftovers; the others each hold one reason to stay silent. For
        // example not-an-id has no dotted id, org.example.Installed.Plugins extends an installed
        // id, org.freedesktop.Foo.Bar has no owner here yet is not reported, and the name ending
        // in the byte e9 is not valid UTF-8. A file goes into each, so none of the folders is
        // empty.
        for (const char *folder : {".var/app/org.example.Installed",
                                   ".var/app/org.example.Gone",
                                   ".var/app/org.example.Renamed",
                                   ".var/app/not-an-id",
                                   ".var/app/org.example.NewName",
                                   "snap/firefox",
                                   "snap/gone-snap",
                                   ".config/com.gone.Editor",
                                   ".local/share/com.gone.Recent",
                                   ".config/org.freedesktop.Foo.Bar",
                                   ".local/share/org.example.Daemon",
                                   ".config/org.example.Installed.Plugins",
                                   ".cache/com.example.Suite.Writer",
                                   ".config/org.hidden.App",
                                   ".config/discord",
                                   ".config/vlc",
                                   ".config/Code",
                                   ".local/state/org.example.schema",
                                   ".config/com.example.Agent",
                                   ".config/org.gnome.Platform",
                                   ".config/com.gone.caf\xe9",
                                   ".local/share/fonts"})
            sys.file(home / folder / "data");
        // Plain files are judged too: com.gone.Tool.conf is expected as a leftover. The other two
        // names also have three dotted parts, but they are ordinary file names and must not be
        // taken for application ids.
        for (const char *file : {".config/com.gone.Tool.conf", ".config/session.state.json", ".cache/a.b.c"})
            sys.file(home / file);
        // The old name is only a link to the data of an installed application. It is missing from
        // the expected sets even where Flatpak itself is gone and the folder it points to is
        // reported.
        fs::create_directory_symlink(home / ".var/app/org.example.NewName", home / ".var/app/org.example.OldName");
        // Only direct children of the four XDG folders are aged, as the age is set on the entry
        // itself. Data under .var/app and snap keeps its fresh time and is still expected in the
        // reports, so those rules don't depend on age.
        for (const char *aged : {".config", ".local/share", ".cache", ".local/state"}) {
            for (const auto &entry : fs::directory_iterator(home / aged))
                sys.age(entry.path(), 60);
        }
        // This has to follow the loop, which would otherwise set the folder back to 60. Its name
        // has the same form as com.gone.Editor, so the age is what separates the reported folder
        // from the silent one.
        sys.age(home / ".local/share/com.gone.Recent", 3); // touched lately: still in use

        // Apps Brushwick listed once: Discord is gone, VLC is still here, and
        // an old app's "code" key now belongs to an installed app.
        const std::vector<std::pair<QString, std::vector<std::string>>> remembered = {
            {"discord", {"discord"}}, {"vlc", {"vlc"}}, {"old-code", {"old-code", "code"}}};
        std::vector<AppInfo> apps;
        // The keys are passed in as desktop ids. The record for old-code carries two of them, and
        // the key code also fits the installed code.desktop, so .config/Code must not be blamed on
        // the application that is gone.
        for (const auto &[identifier, keys] : remembered) {
            AppInfo app;
            app.appId = identifier;
            app.name = identifier;
            LinuxAppFacts facts;
            facts.desktopIds = {keys.begin(), keys.end()};
            setLinuxFacts(app, facts);
            apps.push_back(app);
        }
        // The record is written where the scan later reads it, so the scan sees these applications
        // as listed earlier even though no discord entry exists in the system.
        rememberApps(sys.roots().brushwickData, apps);

        // Exec holds an absolute path that is never created, which is what makes a launcher dead.
        // The target lies outside the home, and that matters in the container tests, where such a
        // path proves nothing.
        sys.userEntry("dead.desktop",
                      "Type=Application\nName=Dead\nExec=" + sys.sys("/opt/gone/bin/app").native() + " %U\n");
        // This one covers three things at once: a launcher in a subfolder, a quoted Exec path and
        // a target inside the home. The last is why it is the only launcher still reported in a
        // container that shares its home.
        sys.userEntry("sub/dead-in-home.desktop",
                      "Type=Application\nName=Dead\nExec=\"" + (home / "Apps/Gone.AppImage").native() + "\"\n");
        // The counterpart to the dead launchers: its absolute target exists, so it must not be
        // reported.
        sys.userEntry("alive.desktop",
                      "Type=Application\nName=Alive\nExec=" + sys.executable(home / "bin/alive").native() + "\n");
        // A bare program name that can't be found is not taken as proof, since it names no fixed
        // place to check. The launcher stays out of the report.
        sys.userEntry("bare.desktop", "Type=Application\nName=Bare\nExec=no-such-program\n");
        // Exec is a bare name here, which alone would report nothing, so it is the missing
        // absolute TryExec that marks this autostart entry as dead.
        sys.file(sys.config() / "autostart/agent.desktop",
                 "[Desktop Entry]\nType=Application\nName=Agent\nTryExec=" + sys.sys("/usr/bin/gone-agent").native() +
                     "\nExec=gone-agent\n");
    }

    // The locations are built anew on each call, so files a test has added or removed by then take
    // part in the scan. The exclusion matcher is empty, which means nothing is held back by the
    // user's settings.
    GroupedResults results() const {
        const auto locations = sys.locations();
        const ExclusionMatcher none{QSet<QString>{}};
        return runLinuxLeftoverScan(ScanContext{locations, none, {}, {}});
    }

    // Paths are cut to the part below the home, with one more character for the slash: a home of
    // /tmp/x/home has 11 characters, so substr(12) leaves .config/vlc. A category without items
    // gets no key, so callers can test for its absence.
    Found scan() const {
        Found found;
        for (const auto &[category, items] : results()) {
            for (const auto &item : items)
                found[category].insert(item.path.substr(sys.home().native().size() + 1));
        }
        return found;
    }

    // This must stay above sys: members are built in the order of declaration, and sys takes its
    // root from tmp.path().
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
};

} // namespace

// The comparison covers the whole result, so an extra report fails as surely as a missing one. The
// empty notes at the end show that no rule was turned off in the base system; otherwise a silent
// rule could pass for a correct one.
TEST_F(LinuxLeftoverScanTest, OnlyWhatHasEvidenceIsReported) {
    const Found expected = {
        {FileCategory::preferences, {".config/com.gone.Editor", ".config/com.gone.Tool.conf", ".config/discord"}},
        {FileCategory::containers, {".var/app/org.example.Gone", "snap/gone-snap"}},
        {FileCategory::other,
         {".local/share/applications/dead.desktop", ".local/share/applications/sub/dead-in-home.desktop",
          ".config/autostart/agent.desktop"}},
    };
    EXPECT_EQ(scan(), expected);
    EXPECT_TRUE(linuxLeftoverRules(sys.locations()).notes.isEmpty());
}

// The same eight paths as above, now with the rule behind each. The map is keyed by path alone, so
// the category is not checked here.
TEST_F(LinuxLeftoverScanTest, EachReportSaysWhichRuleFoundIt) {
    std::map<std::string, std::string> found;
    for (const auto &[category, items] : results()) {
        for (const auto &item : items)
            found[item.path.substr(sys.home().native().size() + 1)] = matchReasonKey(item.match);
    }
    const std::map<std::string, std::string> expected = {
        {".config/com.gone.Editor", "orphaned-identifier"},
        {".config/com.gone.Tool.conf", "orphaned-identifier"},
        {".config/discord", "remembered-app"},
        {".var/app/org.example.Gone", "removed-flatpak-data"},
        {"snap/gone-snap", "removed-snap-data"},
        {".local/share/applications/dead.desktop", "dead-launcher"},
        {".local/share/applications/sub/dead-in-home.desktop", "dead-launcher"},
        {".config/autostart/agent.desktop", "dead-launcher"},
    };
    EXPECT_EQ(found, expected);
}

// The extra installation points to a folder that isn't there, so its applications can't be listed
// and org.example.Gone might be one of them. The Flatpak rule therefore goes silent and leaves a
// note, while the other rules carry on.
TEST_F(LinuxLeftoverScanTest, AMissingInstallationTurnsItsRuleOff) {
    sys.file(sys.sys("/etc/flatpak/installations.d/extra.conf"),
             "[Installation \"extra\"]\nPath=/mnt/external/flatpak\nDisplayName=Extra\n");
    const auto found = scan();
    EXPECT_EQ(found.at(FileCategory::containers), std::set<std::string>{"snap/gone-snap"});
    const auto rules = linuxLeftoverRules(sys.locations());
    EXPECT_FALSE(rules.flatpak);
    EXPECT_TRUE(rules.snap && rules.reverseDns && rules.remembered);
    ASSERT_EQ(rules.notes.size(), 1);
    EXPECT_TRUE(rules.notes[0].contains(QStringLiteral("Flatpak")));

    // snapd installed, its root unreadable (here: not there at all).
    sys.file(sys.sys("/usr/bin/snap"));
    // The snap program is present but its root is not, which counts as unknown rather than as
    // removed. With the Flatpak rule still off from above, the containers category vanishes
    // altogether.
    fs::remove_all(sys.sys("/snap"));
    EXPECT_FALSE(scan().contains(FileCategory::containers));
}

// No mount table is written, so the home is taken to be the host's. Software missing inside the
// container may well exist on the host, and only a target inside the shared home can be checked
// from here. That leaves one of the three dead launchers.
TEST_F(LinuxLeftoverScanTest, InAContainerOnlyDeadLaunchersInTheHomeAreReported) {
    sys.file(tmp.path() / ".dockerenv", "");
    const Found expected = {{FileCategory::other, {".local/share/applications/sub/dead-in-home.desktop"}}};
    EXPECT_EQ(scan(), expected);
    const auto rules = linuxLeftoverRules(sys.locations());
    EXPECT_FALSE(rules.flatpak || rules.snap || rules.reverseDns || rules.remembered);
    EXPECT_TRUE(rules.deadLaunchers);
    ASSERT_EQ(rules.notes.size(), 1);
    EXPECT_TRUE(rules.notes[0].contains(QStringLiteral("container that shares its home with the host (/.dockerenv)")))
        << rules.notes[0].toStdString();
}

// The three kinds of container: whether the home is the host's decides the rules.
struct ContainerCase {
    // It becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    const char *marker;                                      // below the root
    std::vector<std::pair<std::string, std::string>> mounts; // mount point ("~" for the home), root
    bool allRules;                                           // the user turned every rule on
    bool sharesHome;
    const char *noteSays; // "" for no note
};

// Adding WithParamInterface to the existing fixture keeps its SetUp, so each case runs against the
// same full system.
class LinuxContainerTest : public LinuxLeftoverScanTest, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(LinuxContainerTest, RulesAreOffOnlyWhereTheHomeIsTheHosts) {
    const auto &c = GetParam();
    sys.file(tmp.path() / c.marker, "");
    // The home's path is known only at run time, hence the placeholder in the cases. An empty list
    // writes no mount table at all, which is different from a table without the home.
    std::vector<std::pair<std::string, std::string>> mounts;
    for (const auto &[point, root] : c.mounts)
        mounts.emplace_back(point == "~" ? sys.home().native() : point, root);
    if (!mounts.empty())
        sys.mounts(mounts);
    // The scan is run here rather than through results(), which would build fresh locations and
    // lose the choice set on them.
    auto locations = sys.locations();
    setAllLeftoverRules(locations, c.allRules);
    EXPECT_EQ(locations.linuxRoots->container.sharesHome(), c.sharesHome);

    const ExclusionMatcher none{QSet<QString>{}};
    Found found;
    for (const auto &[category, items] : runLinuxLeftoverScan(ScanContext{locations, none, {}, {}})) {
        for (const auto &item : items)
            found[category].insert(item.path.substr(sys.home().native().size() + 1));
    }
    const auto rules = linuxLeftoverRules(locations);
    if (c.sharesHome && !c.allRules) {
        EXPECT_EQ(found, (Found{{FileCategory::other, {".local/share/applications/sub/dead-in-home.desktop"}}}));
        EXPECT_FALSE(rules.flatpak || rules.snap || rules.reverseDns || rules.remembered || rules.removedPackages);
    } else {
        EXPECT_TRUE(found.at(FileCategory::containers).contains(".var/app/org.example.Gone"));
        EXPECT_TRUE(found.at(FileCategory::preferences).contains(".config/discord"));
        EXPECT_TRUE(rules.flatpak && rules.snap && rules.reverseDns && rules.remembered && rules.removedPackages);
    }
    // The first character is zero for an empty string, so this asks whether a note is expected at
    // all.
    if (*c.noteSays) {
        ASSERT_EQ(rules.notes.size(), 1);
        EXPECT_TRUE(rules.notes[0].contains(QString::fromUtf8(c.noteSays))) << rules.notes[0].toStdString();
        // Once the user has turned every rule on, the note must not speak of hidden results; in
        // the other cases this check passes either way.
        EXPECT_FALSE(rules.notes[0].contains(QStringLiteral("hidden")) && c.allRules);
    } else {
        EXPECT_TRUE(rules.notes.isEmpty()) << rules.notes.join(u'\n').toStdString();
    }
}

// The last two cases turn on the mount table: a home mounted on its own from /home/me counts as
// shared, and so does a home for which no table can be read. The plain container lists only / and
// /proc, so its home is its own and every rule stays on.
INSTANTIATE_TEST_SUITE_P(
    Containers, LinuxContainerTest,
    ::testing::Values(
        ContainerCase{"Toolbox", "run/.toolboxenv", {}, false, true, "(/run/.toolboxenv)"},
        ContainerCase{"ToolboxWithEveryRuleOn", "run/.toolboxenv", {}, true, true, "by your choice"},
        ContainerCase{
            "PlainContainerWithItsOwnHome", "run/.containerenv", {{"/", "/"}, {"/proc", "/"}}, false, false, ""},
        ContainerCase{"HomeBindMountedFromTheHost",
                      "run/.containerenv",
                      {{"/", "/"}, {"~", "/home/me"}},
                      false,
                      true,
                      "shares its home with the host"},
        ContainerCase{"UnreadableMountTable", ".dockerenv", {}, false, true, "(/.dockerenv)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinuxLeftoverScanTest, RemovedPackagesAreEvidenceWithTheirDates) {
    const auto home = sys.home();
    // dpkg keeps featherpad's configuration and its list; galculator and
    // mousepad are known from apt's history only, one log rotated and compressed.
    sys.dpkgConfigOnly(
        "featherpad", "1.3.5-1",
        {"/etc/featherpad/x.conf", "/usr/share/applications/org.featherpad.FeatherPad.desktop", "/usr/bin/fpad"});
    // Three packages leave in one transaction, but vim must not be reported because a program of
    // that name still exists. The later install of gimp is no removal and has to be passed over.
    sys.aptHistory("history.log",
                   "\nStart-Date: 2026-12-10  10:00:01\nCommandline: apt-get remove galculator featherpad vim\n"
                   "Remove: galculator:amd64 (2.1.4-1.1), featherpad:amd64 (1.3.5-1), vim:amd64 (2:9.0.1378-2)\n"
                   "End-Date: 2026-12-10  10:00:03\n\nStart-Date: 2026-12-11  09:00:00\n"
                   "Install: gimp:amd64 (2.10.34-1)\nEnd-Date: 2026-12-11  09:00:10\n");
    sys.aptHistory("history.log.1.gz", "\nStart-Date: 2026-11-02  08:00:00\n"
                                       "Purge: mousepad:amd64 (0.5.10-1), gimp:amd64 (2.10.34-1)\n"
                                       "End-Date: 2026-11-02  08:00:02\n");
    // A log that can't be unpacked must not spoil the others; the entries from the two readable
    // logs are still expected below.
    sys.aptHistory("history.log.2.gz", "not gzip at all");
    sys.dpkgPackage("gimp", "2.10.34-1", {}); // installed again since
    sys.executable(sys.sys("/usr/bin/vim"));  // another package still provides vim
    // The names test the matching: Mousepad differs from its package only in case, fpad.conf fits
    // a program the package contained, and galculator-extra merely begins with a package name and
    // must stay out. None of these is aged, so a recorded removal is enough without it.
    for (const char *path : {".config/galculator/x", ".config/featherpad/x", ".config/fpad.conf",
                             ".local/share/org.featherpad.FeatherPad/x", ".config/Mousepad/x", ".config/GIMP/x",
                             ".vim/x", ".config/galculator-extra/x"})
        sys.file(home / path);

    std::map<std::string, std::string> found;
    // The explicit this is needed because the new variable hides the method of the same name
    // within its own initializer.
    const auto results = this->results();
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            if (item.match == MatchReason::removedPackage)
                found[item.path.substr(home.native().size() + 1)] = rawValue(category).toStdString();
        }
    }
    const std::map<std::string, std::string> expected = {
        {".config/galculator", "Preferences"}, {".config/featherpad", "Preferences"},
        {".config/fpad.conf", "Preferences"},  {".local/share/org.featherpad.FeatherPad", "Application Support"},
        {".config/Mousepad", "Preferences"},
    };
    EXPECT_EQ(found, expected);

    // All packages share one note, each with the day and kind of its removal taken from the logs.
    const auto notes = removedPackageNotes(results, readRemovedPackages(sys.roots()), home);
    ASSERT_EQ(notes.size(), 1);
    for (const char *part : {"featherpad (removed on 2026-12-10)", "galculator (removed on 2026-12-10)",
                             "mousepad (purged on 2026-11-02)"})
        EXPECT_TRUE(notes[0].contains(QString::fromUtf8(part))) << part << " in " << notes[0].toStdString();
    EXPECT_FALSE(notes[0].contains(QStringLiteral("gimp")));
    EXPECT_FALSE(notes[0].contains(QStringLiteral("vim")));

    // Without the logs only dpkg's rc package is evidence, and it has no date.
    fs::remove_all(sys.sys("/var/log/apt"));
    const auto packages = readRemovedPackages(sys.roots());
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0].name, "featherpad");
    EXPECT_FALSE(packages[0].date.isValid());
    // The keys come from the package name, the desktop file and the program, in lower case and in
    // this order; the file under /etc adds none.
    EXPECT_EQ(packages[0].keys, (std::vector<std::string>{"featherpad", "org.featherpad.featherpad", "fpad"}));
}

// Unlike the case with a program in /usr/bin/snap and no root, nothing here suggests that either
// system is installed. Its absence is then certain, and even data of formerly installed
// applications is reported. The link OldName and the folder not-an-id still are not.
TEST_F(LinuxLeftoverScanTest, WithoutFlatpakAndSnapTheirDataFoldersAreOrphans) {
    for (const char *gone : {"/var/lib/flatpak", "/snap", "/var/lib/snapd"})
        fs::remove_all(sys.sys(gone));
    const auto found = scan();
    EXPECT_EQ(found.at(FileCategory::containers),
              (std::set<std::string>{".var/app/org.example.Gone", ".var/app/org.example.Installed",
                                     ".var/app/org.example.NewName", ".var/app/org.example.Renamed", "snap/firefox",
                                     "snap/gone-snap"}));
}

// The desktop id, the program Discord and the package name all come down to one lower-case key, so
// the record holds it once. The folder doesn't exist at first, and reading it gives an empty list
// rather than an error.
TEST(RememberedApps, KeysAreKeptAcrossListingsAndBadRecordsIgnored) {
    fixtures::TempDir tmp;
    const fs::path data = tmp.path() / "Brushwick";
    EXPECT_TRUE(readRememberedApps(data).empty());
    AppInfo app;
    app.appId = QStringLiteral("discord");
    app.name = QStringLiteral("Discord");
    LinuxAppFacts facts;
    facts.desktopIds = {"discord"};
    facts.execNames = {"Discord"};
    facts.packageName = "discord";
    setLinuxFacts(app, facts);
    rememberApps(data, {app});
    rememberApps(data, {}); // a later listing without it keeps it
    const auto apps = readRememberedApps(data);
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].identifier, QStringLiteral("discord"));
    EXPECT_EQ(apps[0].keys, std::vector<std::string>{"discord"});

    // Keys in upper case or of a single letter are dropped and the bare 7 is skipped, while the
    // rest of the record survives. The temporary stream closes at the end of the statement, so the
    // text is on disk before it is read.
    std::ofstream(rememberedAppsFile(data)) << R"({"apps":[{"identifier":"x","keys":["UPPER","a","ok-key"]},7]})";
    const auto odd = readRememberedApps(data);
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].keys, std::vector<std::string>{"ok-key"});
    std::ofstream(rememberedAppsFile(data)) << "not json";
    EXPECT_TRUE(readRememberedApps(data).empty());
}
