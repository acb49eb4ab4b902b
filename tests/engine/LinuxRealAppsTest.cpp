// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts that real Debian applications write: Firefox's profile below a
// vendor folder, release channels, and one program with several launchers.
#include "engine/Exclusions.h"
#include "engine/linux/LinuxAppFile.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxRelatedFileScan.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <map>

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Found = std::map<std::string, FileCategory>;

class LinuxVendorFolderTest : public ::testing::Test {
protected:
    void package(const std::string &name, const std::string &id, const std::string &lines) {
        sys.systemEntry(id + ".desktop", "Type=Application\n" + lines);
        sys.dpkgPackage(name, "1.0-1", {"/usr/share/applications/" + id + ".desktop"});
    }
    void firefox(const std::string &channel) {
        const std::string name = channel.empty() ? "firefox" : "firefox-" + channel;
        package(name, name,
                "Name=Firefox\nExec=/usr/lib/" + name + "/" + name + " %u\nIcon=" + name + "\nStartupWMClass=" + name +
                    "\n");
    }

    std::vector<AppInfo> apps() const { return loadLinuxCatalogue(sys.roots(), {.icons = false}).apps; }

    // What the related-file scan offers the app, by path under the home, with its category.
    Found scan(const QString &identifier) const {
        const auto locations = sys.locations();
        const ExclusionMatcher none{QSet<QString>{}};
        for (const auto &app : apps()) {
            if (app.appId != identifier)
                continue;
            Found found;
            for (const auto &[category, items] : runLinuxRelatedFileScan(app, ScanContext{locations, none, {}, {}})) {
                for (const auto &item : items)
                    found[item.path.substr(sys.home().native().size() + 1)] = category;
            }
            return found;
        }
        ADD_FAILURE() << "no app " << identifier.toStdString();
        return {};
    }

    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
};

} // namespace

TEST_F(LinuxVendorFolderTest, FirefoxEsrFindsItsProfileInEveryVendorFolder) {
    firefox("esr");
    for (const char *path :
         {".config/mozilla/firefox/profiles.ini", ".config/mozilla/firefox/abc.default-esr/logins.json",
          ".config/mozilla/firefox-esr/x", ".cache/mozilla/firefox/abc.default-esr/cache2/x",
          ".mozilla/firefox/profiles.ini", ".config/mozilla/thunderbird/x", ".mozilla/extensions/x"})
        sys.file(sys.home() / path);
    EXPECT_EQ(scan("firefox-esr"), (Found{{".config/mozilla/firefox", FileCategory::preferences},
                                          {".config/mozilla/firefox-esr", FileCategory::preferences},
                                          {".cache/mozilla/firefox", FileCategory::caches},
                                          {".mozilla/firefox", FileCategory::other}}));
}

// Which app owns a name that is the base of a release channel.
struct ChannelCase {
    const char *name;
    std::vector<std::pair<std::string, std::string>> installed; // package, desktop id
    const char *entry;                                          // under ~/.config
    const char *owner;                                          // "" for nobody
};

class LinuxChannelTest : public LinuxVendorFolderTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(LinuxChannelTest, TheBaseNameGoesToTheChannelOnlyWithoutTheBaseApp) {
    const auto &c = GetParam();
    for (const auto &[name, id] : c.installed)
        package(name, id, "Name=" + id + "\nExec=/usr/bin/" + name + " %U\n");
    sys.file(sys.config() / c.entry / "x");
    for (const auto &[name, id] : c.installed) {
        const bool owns = id == c.owner;
        EXPECT_EQ(scan(QString::fromStdString(id)).contains(std::string(".config/") + c.entry), owns) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Channels, LinuxChannelTest,
    ::testing::Values(
        ChannelCase{"EsrAlone", {{"firefox-esr", "firefox-esr"}}, "mozilla/firefox", "firefox-esr"},
        ChannelCase{
            "EsrBesideFirefox", {{"firefox-esr", "firefox-esr"}, {"firefox", "firefox"}}, "mozilla/firefox", "firefox"},
        ChannelCase{"EsrOwnFolderBesideFirefox",
                    {{"firefox-esr", "firefox-esr"}, {"firefox", "firefox"}},
                    "mozilla/firefox-esr",
                    "firefox-esr"},
        ChannelCase{"BetaAlone", {{"google-chrome-beta", "google-chrome-beta"}}, "google-chrome", "google-chrome-beta"},
        ChannelCase{"BetaBesideStable",
                    {{"google-chrome-beta", "google-chrome-beta"}, {"google-chrome-stable", "google-chrome"}},
                    "google-chrome",
                    "google-chrome"},
        ChannelCase{
            "TwoChannelsWithoutTheBase",
            {{"google-chrome-beta", "google-chrome-beta"}, {"google-chrome-unstable", "google-chrome-unstable"}},
            "google-chrome",
            ""},
        ChannelCase{
            "NightlyAlone", {{"thunderbird-nightly", "thunderbird-nightly"}}, "thunderbird", "thunderbird-nightly"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LinuxVendorFolderTest, TwoLaunchersOfOneProgramAreOneApp) {
    sys.systemEntry("org.xfce.mousepad-settings.desktop",
                    "Type=Application\nName=Text Editor Settings\nExec=mousepad --preferences\nIcon=org.xfce.mousepad\n"
                    "Categories=Settings;DesktopSettings;\n");
    sys.systemEntry("org.xfce.mousepad.desktop",
                    "Type=Application\nName=Mousepad\nExec=mousepad %U\nIcon=org.xfce.mousepad\nCategories=Utility;\n");
    sys.dpkgPackage("mousepad", "0.5.10-1",
                    {"/usr/share/applications/org.xfce.mousepad.desktop",
                     "/usr/share/applications/org.xfce.mousepad-settings.desktop"});
    // Another package's launcher of its own program stays an app of its own.
    package("galculator", "galculator", "Name=Galculator\nExec=galculator\n");
    for (const char *path : {".config/Mousepad/accels.scm", ".local/share/Mousepad/x", ".config/galculator/x"})
        sys.file(sys.home() / path);

    const auto listed = listedApps(loadLinuxCatalogue(sys.roots(), {.icons = false}));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].name, QStringLiteral("Mousepad"));
    EXPECT_EQ(listed[1].appId, QStringLiteral("org.xfce.mousepad"));
    EXPECT_EQ(listed[1].path.filename(), "org.xfce.mousepad.desktop");
    EXPECT_EQ(linuxFacts(listed[1])->desktopIds,
              (std::vector<std::string>{"org.xfce.mousepad", "org.xfce.mousepad-settings"}));
    EXPECT_EQ(scan("org.xfce.mousepad"), (Found{{".config/Mousepad", FileCategory::preferences},
                                                {".local/share/Mousepad", FileCategory::applicationSupport}}));
    EXPECT_EQ(scan("galculator"), (Found{{".config/galculator", FileCategory::preferences}}));
}

TEST_F(LinuxVendorFolderTest, LastUsedIsTheProgramsAccessAfterItsLastChange) {
    const auto started = sys.executable(sys.sys("/usr/bin/started"));
    const auto installed = sys.executable(sys.sys("/usr/bin/installed"));
    package("started", "started", "Name=Started\nExec=started %U\n");
    package("installed", "installed", "Name=Installed\nExec=installed\n");
    package("flatpak-like", "gone", "Name=Gone\nExec=not-on-the-path\n");
    // Setting a time changes the file's change time to now: an access an hour
    // ahead is later than it, one a day back is not.
    const auto now = std::chrono::system_clock::now();
    auto setAccess = [](const fs::path &path, std::chrono::system_clock::time_point when) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
        const struct timespec times[2] = {{seconds, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    setAccess(started, now + std::chrono::hours(1));
    setAccess(installed, now - std::chrono::hours(24));
    std::map<QString, std::optional<QDateTime>> lastUsed;
    for (const auto &app : apps())
        lastUsed[app.appId] = app.lastUsed;
    ASSERT_TRUE(lastUsed.at("started"));
    EXPECT_NEAR(
        double(lastUsed.at("started")->toSecsSinceEpoch()),
        double(
            std::chrono::duration_cast<std::chrono::seconds>((now + std::chrono::hours(1)).time_since_epoch()).count()),
        1.0);
    EXPECT_FALSE(lastUsed.at("installed"));
    EXPECT_FALSE(lastUsed.at("gone"));
}

TEST_F(LinuxVendorFolderTest, ADroppedDesktopEntryOrAppImageIsAnApp) {
    firefox("esr");
    const auto installedEntry = sys.usrShare() / "applications/firefox-esr.desktop";
    const auto loose = sys.file(sys.home() / "Downloads/tool.desktop",
                                "[Desktop Entry]\nType=Application\nName=Loose Tool\nExec=loose-tool\n");
    const auto appImage = sys.executable(sys.home() / "Downloads/Obsidian-1.5.3.AppImage");
    const auto notAnApp = sys.file(sys.home() / "Downloads/link.desktop", "[Desktop Entry]\nType=Link\nName=x\n");
    const auto text = sys.file(sys.home() / "notes.txt");
    const auto roots = sys.roots();

    const auto firefox = linuxAppFromFile(installedEntry, roots);
    ASSERT_TRUE(firefox);
    EXPECT_EQ(firefox->appId, QStringLiteral("firefox-esr"));
    EXPECT_EQ(linuxFacts(*firefox)->packageName, "firefox-esr");
    ASSERT_TRUE(firefox->icon);
    EXPECT_FALSE(firefox->icon->isNull());

    const auto tool = linuxAppFromFile(loose, roots);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->name, QStringLiteral("Loose Tool"));
    EXPECT_EQ(linuxFacts(*tool)->execNames, std::vector<std::string>{"loose-tool"});

    const auto obsidian = linuxAppFromFile(appImage, roots);
    ASSERT_TRUE(obsidian);
    EXPECT_EQ(obsidian->name, QStringLiteral("Obsidian"));
    EXPECT_EQ(obsidian->origin, AppOrigin::appImage);

    for (const auto &none : {notAnApp, text, sys.home() / "missing.desktop", sys.home() / "Downloads"})
        EXPECT_FALSE(linuxAppFromFile(none, roots)) << none;
}
