// SPDX-License-Identifier: GPL-3.0-or-later
// Launchers are doors to programs: a package's hidden, settings and helper
// launchers fold into its application, the menu's launcher names it, and a
// program that is still installed keeps its files from the leftover rules.
// The entries are those real Debian 12 packages ship.
#include "engine/Exclusions.h"
#include "engine/HomeLayout.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxLeftoverScan.h"
#include "engine/linux/LinuxRelatedFileScan.h"
#include "engine/linux/RememberedApps.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct Entry {
    std::string id; // desktop id without ".desktop"
    std::string lines;
};

struct Package {
    std::string name;
    std::vector<Entry> entries;
    std::vector<std::string> programs; // below /usr/bin
};

struct LauncherCase {
    const char *name;
    std::vector<Package> packages;
    std::vector<Entry> userEntries;
    std::vector<std::string> homeFiles;
    // Listed apps as "Name (id)", sorted as the list shows them.
    std::vector<std::string> listed;
    // What the related-file scan offers each app (by id), below the home.
    std::map<std::string, std::set<std::string>> found;
};

std::string entry(const std::string &name, const std::string &exec, const std::string &more = {}) {
    return "Name=" + name + "\nExec=" + exec + "\n" + more;
}
const std::string kHidden = "NoDisplay=true\n";

class LinuxLaunchersTest : public ::testing::TestWithParam<LauncherCase> {
protected:
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
};

TEST_P(LinuxLaunchersTest, OneAppPerProgramNamedByItsMenuLauncher) {
    const auto &c = GetParam();
    for (const auto &package : c.packages) {
        std::vector<std::string> paths;
        for (const auto &[id, lines] : package.entries) {
            sys.systemEntry(id + ".desktop", "Type=Application\n" + lines);
            paths.push_back("/usr/share/applications/" + id + ".desktop");
        }
        for (const auto &program : package.programs) {
            sys.executable(sys.sys("/usr/bin/" + program));
            paths.push_back("/usr/bin/" + program);
        }
        sys.dpkgPackage(package.name, "1.0-1", paths);
    }
    for (const auto &[id, lines] : c.userEntries)
        sys.userEntry(id + ".desktop", "Type=Application\n" + lines);
    for (const auto &file : c.homeFiles)
        sys.file(sys.home() / file);

    const auto apps = installedApps(sys.locations(), false);
    std::vector<std::string> listed;
    for (const auto &app : apps)
        listed.push_back((app.name + QStringLiteral(" (") + app.appId + u')').toStdString());
    EXPECT_EQ(listed, c.listed);

    const ExclusionMatcher none{QSet<QString>{}};
    for (const auto &[id, expected] : c.found) {
        const auto app = std::find_if(apps.begin(), apps.end(),
                                      [&](const AppInfo &a) { return a.appId == QString::fromStdString(id); });
        ASSERT_NE(app, apps.end()) << id;
        std::set<std::string> found;
        for (const auto &[category, items] : runLinuxRelatedFileScan(*app, ScanContext{sys.locations(), none, {}, {}}))
            for (const auto &item : items)
                found.insert(item.path.substr(sys.home().native().size() + 1));
        EXPECT_EQ(found, expected) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealPackages, LinuxLaunchersTest,
    ::testing::Values(
        // A hidden helper of another program in the app's package (Gwenview's importer).
        LauncherCase{"HiddenHelperOfTheSamePackage",
                     {{"gwenview",
                       {{"org.kde.gwenview_importer", entry("Gwenview Importer", "gwenview_importer %u", kHidden)},
                        {"org.kde.gwenview", entry("Gwenview", "gwenview %U")}},
                       {"gwenview", "gwenview_importer"}}},
                     {},
                     {".config/gwenviewrc", ".local/share/gwenview/x"},
                     {"Gwenview (org.kde.gwenview)"},
                     {{"org.kde.gwenview", {".config/gwenviewrc", ".local/share/gwenview"}}}},
        // Hidden launchers of the same program sort first and have arguments too (VLC, Okular).
        LauncherCase{"HiddenLaunchersOfTheSameProgramNeverNameIt",
                     {{"vlc",
                       {{"vlc-openbd",
                         entry("VLC media player (Blu-ray)", "/usr/bin/vlc --started-from-file bluray://%f", kHidden)},
                        {"vlc", entry("VLC media player", "/usr/bin/vlc --started-from-file %U")}},
                       {}},
                      {"vlc-bin", {}, {"vlc"}},
                      {"okular",
                       {{"okularApplication_kimgio", entry("Okular", "okular %U", kHidden)},
                        {"okularApplication_pdf", entry("Okular", "okular %U", kHidden)},
                        {"org.kde.okular", entry("Okular", "okular %U")}},
                       {"okular"}}},
                     {},
                     {".config/vlc/vlcrc", ".local/share/vlc/x", ".config/okularrc", ".local/share/okular/x"},
                     {"Okular (org.kde.okular)", "VLC media player (vlc)"},
                     {{"vlc", {".config/vlc", ".local/share/vlc"}},
                      {"org.kde.okular", {".config/okularrc", ".local/share/okular"}}}},
        // A settings launcher of its own program, and a launcher of the same program with arguments (Thunar).
        LauncherCase{
            "SettingsAndArgumentLaunchersFold",
            {{"thunar",
              {{"thunar-bulk-rename", entry("Bulk Rename", "thunar --bulk-rename %F", "Categories=Utility;\n")},
               {"thunar-settings",
                entry("File Manager Settings", "thunar-settings", "Categories=XFCE;GTK;Settings;\n")},
               {"thunar", entry("Thunar File Manager", "thunar %U")}},
              {"thunar", "thunar-settings"}}},
            {},
            {".config/Thunar/accels.scm"},
            {"Thunar File Manager (thunar)"},
            {{"thunar", {".config/Thunar"}}}},
        // A package of two programs keeps two apps; the package's name is neither's (a games collection).
        LauncherCase{"ASuiteKeepsOneAppPerProgram",
                     {{"kgames",
                       {{"org.kde.kpat", entry("KPatience", "kpat")},
                        {"org.kde.kmines", entry("KMines", "kmines")},
                        {"org.kde.kmines-hidden", entry("KMines", "kmines --demo", kHidden)}},
                       {"kpat", "kmines"}}},
                     {},
                     {".config/kpatrc", ".config/kminesrc", ".config/kgames/x"},
                     {"KMines (org.kde.kmines)", "KPatience (org.kde.kpat)"},
                     {{"org.kde.kpat", {".config/kpatrc"}}, {"org.kde.kmines", {".config/kminesrc"}}}},
        // Programs named after their package are doors of one app (KDE Connect's SMS, indicator and settings).
        LauncherCase{"ProgramsNamedAfterThePackageAreOneApp",
                     {{"kdeconnect",
                       {{"org.kde.kdeconnect.app", entry("KDE Connect", "kdeconnect-app")},
                        {"org.kde.kdeconnect.sms", entry("KDE Connect SMS", "kdeconnect-sms")},
                        {"org.kde.kdeconnect.nonplasma", entry("KDE Connect Indicator", "kdeconnect-indicator")},
                        {"org.kde.kdeconnect-settings",
                         entry("KDE Connect Settings", "kdeconnect-settings", "Categories=Qt;KDE;Settings;\n")},
                        {"org.kde.kdeconnect.daemon",
                         entry("KDE Connect", "/usr/lib/x86_64-linux-gnu/libexec/kdeconnectd", kHidden)}},
                       {"kdeconnect-app", "kdeconnect-sms", "kdeconnect-indicator", "kdeconnect-settings"}}},
                     {},
                     {".config/kdeconnect/trusted_devices"},
                     {"KDE Connect (org.kde.kdeconnect.app)"},
                     {{"org.kde.kdeconnect.app", {".config/kdeconnect"}}}},
        // A hidden launcher of another package's program joins the app shown with it (Emacs' mail entry).
        LauncherCase{"HiddenLauncherOfAnotherPackagesProgram",
                     {{"emacs-gtk", {{"emacs", entry("Emacs", "/usr/bin/emacs %F")}}, {"emacs"}},
                      {"emacs-common",
                       {{"emacsclient", entry("Emacs (Client)", "sh -c \"exec emacsclient --create-frame\" sh %F")},
                        {"emacs-mail", entry("Emacs (Mail)", "emacs -f message-mailto %u", kHidden)}},
                       {"emacsclient"}}},
                     {},
                     {".config/emacs/init.el", ".config/emacs-mail/x"},
                     {"Emacs (emacs)", "Emacs (Client) (emacsclient)"},
                     {{"emacs", {".config/emacs", ".config/emacs-mail"}}}},
        // The user's own launchers: one of a package's program joins it; one
        // of a program on the search path that no package shows is an app.
        LauncherCase{
            "UserEntriesJoinTheAppOfTheirProgram",
            {{"firefox-esr", {{"firefox-esr", entry("Firefox ESR", "/usr/bin/firefox-esr %u")}}, {"firefox-esr"}},
             {"mytool", {}, {"mytool"}}},
            {{"firefox-work", entry("Firefox (work)", "firefox-esr -P work")},
             {"my-tool", entry("My Tool", "mytool --window")},
             {"my-tool-quiet", entry("My Tool (quiet)", "mytool --quiet", kHidden)}},
            {".mozilla/firefox/profiles.ini", ".config/mytool/x"},
            {"Firefox ESR (firefox-esr)", "My Tool (my-tool)"},
            {{"firefox-esr", {".mozilla/firefox", ".local/share/applications/firefox-work.desktop"}},
             {"my-tool",
              {".config/mytool", ".local/share/applications/my-tool.desktop",
               ".local/share/applications/my-tool-quiet.desktop"}}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Whether a removed app's folders are leftovers: not while its program is
// installed, whichever package brings it and whichever rule asks.
struct GoneCase {
    const char *name;
    bool programStays;      // /usr/bin/vlc still installed by vlc-bin
    bool recordHasPrograms; // a record made before programs were kept has only keys
    bool leftover;
};

class LinuxGoneTest : public ::testing::TestWithParam<GoneCase> {};

TEST_P(LinuxGoneTest, AProgramStillInstalledIsNotGone) {
    const auto &c = GetParam();
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    // VLC was listed, then "apt-get remove vlc" took its launchers.
    AppInfo vlc;
    vlc.appId = QStringLiteral("vlc");
    vlc.name = QStringLiteral("VLC media player");
    LinuxAppFacts facts;
    facts.desktopIds = {"vlc", "vlc-openbd"};
    facts.packageName = "vlc";
    if (c.recordHasPrograms)
        facts.programs = {"/usr/bin/vlc"};
    facts.execNames = {"vlc"};
    setLinuxFacts(vlc, facts);
    rememberApps(sys.roots().brushwickData, {vlc});
    sys.dpkgConfigOnly("vlc", "3.0.21-0", {});
    sys.aptHistory("history.log", "Start-Date: 2026-12-10  10:00:01\nRemove: vlc:amd64 (3.0.21-0)\n");
    if (c.programStays) {
        sys.executable(sys.sys("/usr/bin/vlc"));
        sys.dpkgPackage("vlc-bin", "3.0.21-0", {"/usr/bin/vlc"});
    }
    for (const char *folder : {".config/vlc", ".local/share/vlc"})
        sys.file(sys.home() / folder / "x");

    const ExclusionMatcher none{QSet<QString>{}};
    std::set<std::string> found;
    for (const auto &[category, items] : runLinuxLeftoverScan(ScanContext{sys.locations(), none, {}, {}}))
        for (const auto &item : items)
            found.insert(item.path.substr(sys.home().native().size() + 1));
    const std::set<std::string> expected =
        c.leftover ? std::set<std::string>{".config/vlc", ".local/share/vlc"} : std::set<std::string>{};
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(RemovedMetapackage, LinuxGoneTest,
                         ::testing::Values(GoneCase{"ProgramStays", true, true, false},
                                           GoneCase{"ProgramStaysOldRecord", true, false, false},
                                           GoneCase{"ProgramGone", false, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
