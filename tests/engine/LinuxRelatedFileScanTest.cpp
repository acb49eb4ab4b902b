// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux related-file scan over one fixture system holding the hostile
// cases: look-alike names, suites, channels, sandboxes and generic names.
#include "engine/linux/LinuxRelatedFileScan.h"
#include "engine/Exclusions.h"
#include "engine/linux/IdentityKeys.h"
#include "engine/linux/KeyOwnership.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxDeepScan.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Found = std::set<std::string>;

class LinuxRelatedFileScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto home = sys.home();
        auto package = [&](const std::string &name, const std::string &version, const std::string &id,
                           const std::string &lines) {
            sys.systemEntry(id + ".desktop", "Type=Application\n" + lines);
            sys.dpkgPackage(name, version, {"/usr/share/applications/" + id + ".desktop"});
        };
        package("obs-studio", "29.0.2", "com.obsproject.Studio",
                "Name=OBS Studio\nExec=obs\nIcon=com.obsproject.Studio\n");
        sys.flatpakApp(
            "md.obsidian.Obsidian", "1.5.3",
            "Type=Application\nName=Obsidian\nExec=/usr/bin/flatpak run --command=obsidian md.obsidian.Obsidian\n"
            "Icon=md.obsidian.Obsidian\n");
        package(
            "code", "1.90.0-1", "code",
            "Name=Visual Studio Code\nExec=/usr/share/code/code --unity-launch %F\nIcon=vscode\nStartupWMClass=Code\n");
        package("codeblocks", "20.03+svn13046-0.2", "codeblocks",
                "Name=Code::Blocks IDE\nExec=codeblocks %F\nIcon=codeblocks\n");
        sys.entryIn(sys.root() / "usr/local/share", "code-oss.desktop",
                    "Type=Application\nName=Code - OSS\nExec=/usr/bin/code-oss %F\nIcon=code-oss\n");
        package("google-chrome-stable", "126.0.6478.126-1", "google-chrome",
                "Name=Google Chrome\nExec=/usr/bin/google-chrome-stable %U\nIcon=google-chrome\n");
        package("google-chrome-beta", "127.0.6533.17-1", "google-chrome-beta",
                "Name=Google Chrome (beta)\nExec=/usr/bin/google-chrome-beta %U\nIcon=google-chrome-beta\n");
        package("gnome-font-viewer", "43.0-1", "org.gnome.font-viewer",
                "Name=Fonts\nExec=gnome-font-viewer %u\nIcon=org.gnome.font-viewer\n");
        sys.flatpakApp("org.example.NewName", "2.0",
                       "Type=Application\nName=Renamed\nExec=flatpak run org.example.NewName\n"
                       "X-Flatpak-RenamedFrom=org.example.OldName.desktop;\n");
        sys.snap("firefox", "128.0",
                 "Type=Application\nName=Firefox Web Browser\nExec=env "
                 "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/firefox_firefox.desktop /snap/bin/firefox "
                 "%u\n");
        package("libreoffice-writer", "4:7.4.7-1", "libreoffice-writer",
                "Name=LibreOffice Writer\nExec=libreoffice --writer %U\nIcon=libreoffice-writer\n");
        package("libreoffice-calc", "4:7.4.7-1", "libreoffice-calc",
                "Name=LibreOffice Calc\nExec=libreoffice --calc %U\nIcon=libreoffice-calc\n");
        sys.systemEntry("my-script.desktop", "Type=Application\nName=Script\nExec=sh -c \"cd /tmp && run-it\"\n");
        sys.systemEntry("foo.desktop", "Type=Application\nName=Foo\nExec=foo\n");
        sys.userEntry("foo.desktop", "Type=Application\nName=Foo\nHidden=true\n");
        sys.userEntry("mytool.desktop", "Type=Application\nName=My Tool\nExec=\"" +
                                            (home / "opt/MyTool/bin/mytool").native() + "\" %F\n");
        sys.executable(home / "opt/MyTool/bin/mytool");
        const auto appImage = sys.executable(home / "Applications/Tool.AppImage");
        sys.userEntry("appimagekit-tool.desktop", "Type=Application\nName=Tool\nExec=" + appImage.native() +
                                                      " %U\nIcon=appimagekit_tool\nX-AppImage-Version=1\n");
        sys.file(sys.data() / "icons/hicolor/64x64/apps/appimagekit_tool.png");
        sys.file(sys.data() / "icons/hicolor/64x64/apps/other.png");

        for (const char *path : {".config/obs-studio/basic.ini",
                                 ".config/obsidian/obsidian.json",
                                 ".var/app/md.obsidian.Obsidian/config/x",
                                 ".config/Code/User/settings.json",
                                 ".vscode/extensions/x",
                                 ".config/autostart/code.desktop",
                                 ".config/codeblocks/default.conf",
                                 ".config/Code - OSS/x",
                                 ".config/google-chrome/Default/x",
                                 ".cache/google-chrome/x",
                                 ".config/google-chrome-beta/x",
                                 ".cache/google-chrome-beta/x",
                                 ".local/share/fonts/a.ttf",
                                 ".var/app/org.example.NewName/data/x",
                                 "snap/firefox/common/x",
                                 ".mozilla/firefox/profiles.ini",
                                 ".mozilla/extensions/x",
                                 ".config/libreoffice/4/user/x",
                                 ".config/caf\xe9/x",
                                 ".config/sh/x",
                                 ".config/foo/x",
                                 ".config/mytool/x",
                                 ".config/Tool/x",
                                 ".password-store/x.gpg",
                                 ".config/dconf/user",
                                 ".config/environment.d/x.conf",
                                 ".config/systemd/user/x",
                                 ".config/mimeapps.list",
                                 ".config/user-dirs.dirs",
                                 ".config/obsrc",
                                 ".config/obs.conf",
                                 ".local/state/codeblocks/x",
                                 ".config/codeblocks-backup/x",
                                 ".cache/code-oss/x",
                                 ".config/vscode.json"})
            sys.file(home / path);
        fs::create_directory_symlink(home / ".var/app/org.example.NewName", home / ".var/app/org.example.OldName");
    }

    std::vector<AppInfo> apps() const { return loadLinuxCatalogue(sys.roots(), {.icons = false}).apps; }

    using Scan = GroupedResults (*)(const AppInfo &, const ScanContext &);

    // Each found path under the home, with the key of the test that found it.
    std::map<std::string, std::string> reasons(const QString &identifier, Scan run = runLinuxRelatedFileScan) const {
        const auto locations = sys.locations();
        const ExclusionMatcher none{QSet<QString>{}};
        for (const auto &app : apps()) {
            if (app.appId != identifier)
                continue;
            std::map<std::string, std::string> found;
            for (const auto &[category, items] : run(app, ScanContext{locations, none, {}, {}})) {
                for (const auto &item : items)
                    found[item.path.substr(sys.home().native().size() + 1)] = matchReasonKey(item.match);
            }
            return found;
        }
        ADD_FAILURE() << "no app " << identifier.toStdString();
        return {};
    }

    Found scan(const QString &identifier) const {
        Found found;
        for (const auto &[path, reason] : reasons(identifier))
            found.insert(path);
        return found;
    }

    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
};

} // namespace

TEST_F(LinuxRelatedFileScanTest, EachAppFindsExactlyItsOwnFiles) {
    const std::map<QString, Found> expected = {
        {"com.obsproject.Studio", {".config/obs-studio", ".config/obsrc", ".config/obs.conf"}},
        {"md.obsidian.Obsidian", {".var/app/md.obsidian.Obsidian"}},
        {"code", {".config/Code", ".vscode", ".config/autostart/code.desktop", ".config/vscode.json"}},
        {"codeblocks", {".config/codeblocks", ".local/state/codeblocks"}},
        {"code-oss", {".config/Code - OSS", ".cache/code-oss"}},
        {"google-chrome", {".config/google-chrome", ".cache/google-chrome"}},
        {"google-chrome-beta", {".config/google-chrome-beta", ".cache/google-chrome-beta"}},
        {"org.gnome.font-viewer", {}},
        {"org.example.NewName", {".var/app/org.example.NewName", ".var/app/org.example.OldName"}},
        {"firefox", {"snap/firefox", ".mozilla/firefox"}},
        {"libreoffice-writer", {}},
        {"libreoffice-calc", {}},
        {"my-script", {}},
        {"mytool", {".config/mytool", ".local/share/applications/mytool.desktop", "opt/MyTool"}},
        {"appimagekit-tool",
         {".config/Tool", "Applications/Tool.AppImage", ".local/share/applications/appimagekit-tool.desktop",
          ".local/share/icons/hicolor/64x64/apps/appimagekit_tool.png"}},
    };
    for (const auto &[identifier, files] : expected)
        EXPECT_EQ(scan(identifier), files) << identifier.toStdString();
    EXPECT_EQ(apps().size(), expected.size()) << "the hidden foo is not installed";
}

TEST_F(LinuxRelatedFileScanTest, NoFileIsOfferedToTwoApps) {
    std::map<std::string, QString> owner;
    for (const auto &app : apps()) {
        for (const auto &path : scan(app.appId)) {
            const auto [it, inserted] = owner.emplace(path, app.appId);
            EXPECT_TRUE(inserted) << path << " offered to " << it->second.toStdString() << " and "
                                  << app.appId.toStdString();
        }
    }
}

TEST(IdentityKeys, NormalisedKeysAndMatchingRules) {
    const std::pair<std::string, std::optional<std::string>> normalised[] = {
        {"Code - OSS", "code-oss"}, {"google_chrome", "google-chrome"}, {"Org.Gnome.Nautilus", "org.gnome.nautilus"},
        {" Foo  Bar ", "foo-bar"},  {"caf\xe9", std::nullopt},          {"ÄPFEL", "äpfel"},
    };
    for (const auto &[text, key] : normalised)
        EXPECT_EQ(normalizedKey(text), key) << text;

    struct Case {
        const char *entry, *key;
        bool matches;
    };
    const Case cases[] = {
        {"vim", "vim", true},
        {"vimrc", "vim", true},
        {"kwinstaterc", "kwin", true},
        {"obs.conf", "obs", true},
        {"obs.txt", "obs", false},
        {"obsidian", "obs", false},
        {"codeblocks", "code", false},
        {"vscode", "code", false},
        {"code-oss", "code", false},
        {"x", "x", false},
        {"org.gnome.maps.backup", "org.gnome.maps", true},
        {"org.gnome.mapsx", "org.gnome.maps", false},
        {"code.insiders", "code", false},
        {"google-chrome-beta", "google-chrome", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entryMatchesKey(c.entry, c.key), c.matches) << c.entry << " / " << c.key;

    for (const char *name : {"dconf", "gtk-3.0", "user-dirs.dirs", ".ssh", ".password-store", "Trash", "fcitx5",
                             "plasmashellrc", "mesa_shader_cache_db", "Brushwick", ".config"})
        EXPECT_TRUE(isNeverMatched(name)) << name;
    for (const char *name : {"vim", ".vim", "code", "obs-studio"})
        EXPECT_FALSE(isNeverMatched(name)) << name;
}

TEST(IdentityKeys, RanksOfAnApplicationsKeys) {
    AppInfo app;
    app.name = QStringLiteral("Google Chrome");
    app.appId = QStringLiteral("google-chrome");
    LinuxAppFacts facts;
    app.origin = AppOrigin::package;
    facts.desktopIds = {"google-chrome"};
    facts.execNames = {"google-chrome-stable", "Google-chrome"};
    facts.packageName = "google-chrome-stable";
    setLinuxFacts(app, facts);
    EXPECT_EQ(identityKeys(app),
              (std::vector<IdentityKey>{{"google-chrome", KeyRank::strong}, {"google-chrome-stable", KeyRank::exec}}));
    // Not reverse-DNS and not generic: the name's slug is a key.
    app.name = QStringLiteral("Chrome Browser");
    EXPECT_EQ(identityKeys(app).back(), (IdentityKey{"chrome-browser", KeyRank::name}));
    app.name = QStringLiteral("Terminal");
    EXPECT_EQ(identityKeys(app).size(), 2u);
    // A sandboxed app has its strong keys only.
    facts.sandboxed = true;
    facts.flatpakId = "com.google.Chrome";
    setLinuxFacts(app, facts);
    EXPECT_EQ(identityKeys(app),
              (std::vector<IdentityKey>{{"google-chrome", KeyRank::strong}, {"com.google.chrome", KeyRank::strong}}));
}

TEST_F(LinuxRelatedFileScanTest, TheDeepScanAddsWordsOfNamesAtAnyDepth) {
    sys.file(sys.config() / "misc/codeblocksTheme.xml");
    sys.file(sys.config() / "misc/codeblock.xml");
    sys.file(sys.data() / "Trash/files/obs-studio/x");
    sys.file(sys.cache() / "thumbnails/codeblocks.png");
    const auto locations = sys.locations();
    const ExclusionMatcher none{QSet<QString>{}};
    auto deep = [&](const QString &identifier) {
        Found found;
        for (const auto &app : apps()) {
            if (app.appId != identifier)
                continue;
            for (const auto &[category, items] : runLinuxDeepScan(app, ScanContext{locations, none, {}, {}})) {
                for (const auto &item : items)
                    found.insert(item.path.substr(sys.home().native().size() + 1));
            }
        }
        return found;
    };
    // A word of a name is enough: "codeblocks-backup" and "codeblocksTheme.xml", not "codeblock.xml".
    EXPECT_EQ(deep("codeblocks"), (Found{".config/codeblocks", ".local/state/codeblocks", ".config/codeblocks-backup",
                                         ".config/misc/codeblocksTheme.xml"}));
    EXPECT_EQ(deep("com.obsproject.Studio"), (Found{".config/obs-studio", ".config/obsrc", ".config/obs.conf",
                                                    ".local/share/Trash/files/obs-studio"}));
    EXPECT_EQ(deep("md.obsidian.Obsidian"), Found{".var/app/md.obsidian.Obsidian"});
    EXPECT_EQ(nameWords("obsStudio-Plugin.so"), (std::vector<std::string>{"obs", "studio", "plugin", "so"}));
}

TEST_F(LinuxRelatedFileScanTest, EachItemSaysWhyItMatched) {
    using Reasons = std::map<std::string, std::string>;
    EXPECT_EQ(reasons("mytool"), (Reasons{{".config/mytool", "identity-key"},
                                          {".local/share/applications/mytool.desktop", "launcher"},
                                          {"opt/MyTool", "bundle-itself"}}));
    sys.file(sys.config() / "misc/codeblocksTheme.xml");
    EXPECT_EQ(reasons("codeblocks", runLinuxDeepScan),
              (Reasons{{".config/codeblocks", "identity-key"},
                       {".local/state/codeblocks", "identity-key"},
                       {".config/codeblocks-backup", "identity-key-word"},
                       {".config/misc/codeblocksTheme.xml", "identity-key-word"}}));
}
