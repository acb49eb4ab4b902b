// SPDX-License-Identifier: GPL-3.0-or-later
// `apps --csv/--json` and the app resolver on a whole fixture Linux system
// (dpkg database, Flatpak, AppImage), which the built program cannot be
// pointed at: its parts run here in-process.
#include "cli/AppResolver.h"
#include "cli/OutputFormat.h"
#include "engine/HomeLayout.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fs = std::filesystem;

namespace {

const std::string kOdd = "odd\xff.desktop"; // a desktop id that is not valid UTF-8

class AppsForScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // A package with two launchers of one program: one app.
        sys.systemEntry("org.gnome.Galc.desktop", "Type=Application\nName=Calculator Pro\nVersion=1.0\n"
                                                  "Exec=/usr/bin/galculator %U\nIcon=accessories-calculator\n");
        sys.systemEntry("galc-settings.desktop", "Type=Application\nName=Calculator Settings\n"
                                                 "Exec=/usr/bin/galculator --settings\nIcon=galc-settings\n");
        sys.dpkgPackage("galculator-gtk", "2.1.4-1",
                        {"/usr/share/applications/org.gnome.Galc.desktop",
                         "/usr/share/applications/galc-settings.desktop", "/usr/bin/galculator"});
        sys.flatpakApp("org.videolan.VLC", "3.0.20",
                       "Type=Application\nName=VideoLAN Nightly\nIcon=org.videolan.VLC\n"
                       "Exec=/usr/bin/flatpak run --branch=stable --command=vlc org.videolan.VLC %U\n");
        sys.systemEntry("vlc-player.desktop", "Type=Application\nName=VLC media player\nExec=/usr/bin/vlc %U\n");
        sys.userEntry("vlc-git.desktop", "Type=Application\nName=VLC (git)\nExec=" +
                                             (sys.home() / "src/vlc/build/vlc").native() + " %U\n");
        sys.executable(sys.home() / "Applications/Krita-5.2.AppImage");
        sys.userEntry(kOdd, "Type=Application\nName=Odd \"quoted\", name\nExec=odd-tool\n");
        apps = engine::installedApps(sys.locations(), false);
    }

    const engine::AppInfo *appWithId(const QString &id) const {
        for (const auto &app : apps) {
            if (app.appId == id)
                return &app;
        }
        return nullptr;
    }

    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    std::vector<engine::AppInfo> apps;
};

QString q(const std::string &bytes) {
    return QString::fromStdString(bytes);
}

TEST_F(AppsForScripts, JsonNamesEveryFieldInOrderAndCarriesExactBytes) {
    const QByteArray text = cli::formatApps(apps, cli::Format::json);
    QJsonParseError error;
    const QJsonArray list = QJsonDocument::fromJson(text, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    ASSERT_EQ(list.size(), qsizetype(apps.size())) << text.toStdString();
    // The list's order is the sidebar's.
    for (qsizetype i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].toObject()["id"].toString(), apps[size_t(i)].appId);

    struct Case {
        QString id, name;
        QJsonValue version;
        QString origin;
        QJsonValue source, launcher;
        QStringList launchers;
        QJsonValue program, icon;
    };
    const QString appImage = q((sys.home() / "Applications/Krita-5.2.AppImage").native());
    const QJsonValue null(QJsonValue::Null);
    const std::vector<Case> cases = {
        {"org.gnome.Galc",
         "Calculator Pro",
         "2.1.4-1",
         "package",
         "galculator-gtk",
         "org.gnome.Galc.desktop",
         {"galc-settings.desktop"},
         "/usr/bin/galculator",
         "accessories-calculator"},
        {"org.videolan.VLC",
         "VideoLAN Nightly",
         "3.0.20",
         "flatpak",
         "app/org.videolan.VLC/x86_64/stable",
         "org.videolan.VLC.desktop",
         {},
         "/usr/bin/flatpak",
         "org.videolan.VLC"},
        {"vlc-player", "VLC media player", null, "system-entry", null, "vlc-player.desktop", {}, "/usr/bin/vlc", null},
        {"Krita-5.2.AppImage", "Krita", null, "appimage", appImage, null, {}, appImage, null},
        {q("odd\xff"), "Odd \"quoted\", name", null, "user-entry", null, q(kOdd), {}, "odd-tool", null},
    };
    const QStringList keys = {"id",   "name",     "version",   "origin",  "source",
                              "path", "launcher", "launchers", "program", "icon"};
    for (const auto &c : cases) {
        const engine::AppInfo *app = appWithId(c.id);
        ASSERT_TRUE(app) << c.id.toStdString() << "\n" << text.toStdString();
        const auto position = app - apps.data();
        const QJsonObject object = list[position].toObject();
        EXPECT_EQ(object["name"].toString(), c.name) << c.id.toStdString();
        EXPECT_EQ(object["version"], c.version) << c.id.toStdString();
        EXPECT_EQ(object["origin"].toString(), c.origin) << c.id.toStdString();
        EXPECT_EQ(object["source"], c.source) << c.id.toStdString();
        EXPECT_EQ(object["path"].toString(), app->displayPath()) << c.id.toStdString();
        EXPECT_EQ(object["launcher"], c.launcher) << c.id.toStdString();
        EXPECT_EQ(object["launchers"].toVariant().toStringList(), c.launchers) << c.id.toStdString();
        EXPECT_EQ(object["program"], c.program) << c.id.toStdString();
        EXPECT_EQ(object["icon"], c.icon) << c.id.toStdString();
        for (const QString &key : keys)
            EXPECT_TRUE(object.contains(key)) << c.id.toStdString() << " " << key.toStdString();
    }

    // Keys come in the documented order, and exact bytes beside a text that is not UTF-8.
    const qsizetype oddStart = text.indexOf("\"id\": \"odd");
    ASSERT_GE(oddStart, 0);
    const QByteArray oddText = text.mid(oddStart, text.indexOf('}', oddStart) - oddStart);
    qsizetype last = -1;
    for (const char *key :
         {"\"id\"", "\"name\"", "\"version\"", "\"origin\"", "\"source\"", "\"path\"", "\"pathBytesBase64\"",
          "\"launcher\"", "\"launcherBytesBase64\"", "\"launchers\"", "\"program\"", "\"icon\""}) {
        const qsizetype at = oddText.indexOf(key);
        EXPECT_GT(at, last) << key << "\n" << oddText.toStdString();
        last = at;
    }
    const QJsonObject odd = list[appWithId(q("odd\xff")) - apps.data()].toObject();
    EXPECT_EQ(QByteArray::fromBase64(odd["pathBytesBase64"].toString().toLatin1()),
              QByteArray::fromStdString((sys.data() / "applications" / kOdd).native()));
    EXPECT_EQ(QByteArray::fromBase64(odd["launcherBytesBase64"].toString().toLatin1()),
              QByteArray::fromStdString(kOdd));
    const QJsonObject galc = list[appWithId("org.gnome.Galc") - apps.data()].toObject();
    EXPECT_FALSE(galc.contains("pathBytesBase64") || galc.contains("launcherBytesBase64"));

    EXPECT_EQ(cli::formatApps({}, cli::Format::json), QByteArray("[\n]\n"));
}

TEST_F(AppsForScripts, CsvQuotesEveryFieldAndKeepsExactBytes) {
    const QByteArray text = cli::formatApps(apps, cli::Format::csv);
    ASSERT_TRUE(text.startsWith("id,name,version,origin,source,path,launcher,launchers,program,icon\n"));
    EXPECT_EQ(text.count('\n'), qsizetype(apps.size()) + 1) << "no field here holds a line break";
    const auto line = [](const std::vector<std::string> &fields) {
        QByteArray out;
        for (const auto &field : fields)
            out += (out.isEmpty() ? "\"" : ",\"") + QByteArray::fromStdString(field) + "\"";
        return out + "\n";
    };
    const std::string oddPath = (sys.data() / "applications" / kOdd).native();
    const std::string galcPath = (sys.usrShare() / "applications/org.gnome.Galc.desktop").native();
    const std::string appImage = (sys.home() / "Applications/Krita-5.2.AppImage").native();
    for (const QByteArray &expected :
         {line({"org.gnome.Galc", "Calculator Pro", "2.1.4-1", "package", "galculator-gtk", galcPath,
                "org.gnome.Galc.desktop", "galc-settings.desktop", "/usr/bin/galculator", "accessories-calculator"}),
          line({"Krita-5.2.AppImage", "Krita", "", "appimage", appImage, appImage, "", "", appImage, ""}),
          // The id is text (the desktop id shown); path and launcher keep their bytes.
          line({q("odd\xff").toStdString(), "Odd \"\"quoted\"\", name", "", "user-entry", "", oddPath, kOdd, "",
                "odd-tool", ""})})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

// The launchers field split at its unescaped ";", each unescaped.
QStringList splitLaunchers(const QByteArray &field) {
    QStringList items;
    QByteArray item;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            item += field[++i];
        } else if (field[i] == ';') {
            items.append(QString::fromUtf8(item));
            item.clear();
        } else {
            item += field[i];
        }
    }
    if (!field.isEmpty())
        items.append(QString::fromUtf8(item));
    return items;
}

TEST(AppsForScriptsLists, LaunchersJoinedBySemicolonsEscapeTheirSeparator) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    // One package, one program, three launchers; two with the list's own characters in their names.
    const QStringList ids = {"tool.desktop", "tool;extra.desktop", "tool\\back.desktop"};
    std::vector<std::string> owned = {"/usr/bin/tool"};
    for (const auto &id : ids) {
        sys.systemEntry(id.toStdString(), "Type=Application\nName=Tool\nExec=/usr/bin/tool\n");
        owned.push_back("/usr/share/applications/" + id.toStdString());
    }
    sys.dpkgPackage("tool", "1", owned);
    const auto apps = engine::installedApps(sys.locations(), false);
    ASSERT_EQ(apps.size(), 1u);
    const QJsonObject object = QJsonDocument::fromJson(cli::formatApps(apps, cli::Format::json)).array()[0].toObject();
    const QString launcher = object["launcher"].toString();
    const QStringList others = object["launchers"].toVariant().toStringList();
    EXPECT_EQ(others.size() + 1, ids.size()) << "JSON needs no escaping of its own";
    for (const QString &id : ids)
        EXPECT_TRUE(others.contains(id) || launcher == id) << id.toStdString();

    // The launchers field follows the launcher's.
    const QByteArray line = cli::formatApps(apps, cli::Format::csv).split('\n')[1];
    const QByteArray before = ",\"" + launcher.toUtf8() + "\",\"";
    const qsizetype listStart = line.indexOf(before) + before.size();
    ASSERT_GE(listStart, before.size()) << line.toStdString();
    const QByteArray field = line.mid(listStart, line.indexOf('"', listStart) - listStart);
    EXPECT_TRUE(field.contains("\\;") || field.contains("\\\\")) << field.toStdString();
    EXPECT_EQ(splitLaunchers(field), others) << field.toStdString();
}

TEST_F(AppsForScripts, ResolvesByIdNameThenLookupNames) {
    struct Case {
        std::string argument;
        QString id; // empty: an error
        std::string error;
    };
    const std::vector<Case> cases = {
        {"org.gnome.Galc", "org.gnome.Galc", ""},
        {"calculator pro", "org.gnome.Galc", ""},
        {"org.gnome.Galc.desktop", "org.gnome.Galc", ""},
        {"galc-settings", "org.gnome.Galc", ""},
        // The menu name of a launcher that folded into the app.
        {"calculator settings", "org.gnome.Galc", ""},
        {"GALC-SETTINGS.DESKTOP", "org.gnome.Galc", ""},
        {"galculator", "org.gnome.Galc", ""},
        {"galculator-gtk", "org.gnome.Galc", ""},
        {"org.videolan.VLC.desktop", "org.videolan.VLC", ""},
        {"org.videolan.vlc", "org.videolan.VLC", ""},
        {"krita-5.2.appimage", "Krita-5.2.AppImage", ""},
        {"odd-tool", q("odd\xff"), ""},
        // A name wins over another app's program: "VLC media player" is not ambiguous.
        {"vlc media player", "vlc-player", ""},
        // All three run "vlc" (the Flatpak through flatpak's --command): the candidates with their ids.
        {"vlc", "", "'vlc' matches 3 applications; give one of their ids: "},
        {"galc", "", "no installed application has the name, application id, desktop id, program or package 'galc'"},
        {"\xff\xfe", "", "no installed application"},
    };
    for (const auto &c : cases) {
        const auto choice = cli::resolveApp(c.argument, apps, engine::Layout::linuxDesktop);
        EXPECT_FALSE(choice.bundle) << c.argument;
        if (c.id.isEmpty()) {
            EXPECT_FALSE(choice.app) << c.argument;
            EXPECT_TRUE(choice.error.starts_with(c.error)) << c.argument << ": " << choice.error;
            if (c.argument == "vlc") {
                EXPECT_NE(choice.error.find("VLC media player (vlc-player)"), std::string::npos) << choice.error;
                EXPECT_NE(choice.error.find("VLC (git) (vlc-git)"), std::string::npos) << choice.error;
                EXPECT_NE(choice.error.find("VideoLAN Nightly (org.videolan.VLC)"), std::string::npos) << choice.error;
            }
        } else {
            ASSERT_TRUE(choice.app) << c.argument << ": " << choice.error;
            EXPECT_EQ(choice.app->appId, c.id) << c.argument;
        }
    }
}

TEST(AppsForScriptsResolver, AnExactIdWinsAndSharedIdsAreToldApartByPath) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    // "gal" is one app's id and the other's program.
    sys.userEntry("gal.desktop", "Type=Application\nName=Gal\nExec=gal-own\n");
    sys.userEntry("other.desktop", "Type=Application\nName=Other\nExec=/opt/bin/gal\n");
    // Two entries named alike in two data folders: the user's one hides the system's.
    sys.userEntry("twin.desktop", "Type=Application\nName=Twin\nExec=twin\n");
    sys.systemEntry("twin.desktop", "Type=Application\nName=Twin\nExec=twin\n");
    auto apps = engine::installedApps(sys.locations(), false);
    const auto gal = cli::resolveApp("gal", apps, engine::Layout::linuxDesktop);
    ASSERT_TRUE(gal.app) << gal.error;
    EXPECT_EQ(gal.app->name, QStringLiteral("Gal"));
    EXPECT_EQ(cli::resolveApp("gal-own", apps, engine::Layout::linuxDesktop).app->name, QStringLiteral("Gal"));

    // Two apps with one id (as two copies of a bundle have): only a path tells them apart.
    const auto twin = std::find_if(apps.begin(), apps.end(), [](const auto &app) { return app.name == "Twin"; });
    ASSERT_NE(twin, apps.end());
    engine::AppInfo copy = *twin;
    copy.path = sys.usrShare() / "applications/twin.desktop";
    apps.push_back(copy);
    const auto shared = cli::resolveApp("twin", apps, engine::Layout::linuxDesktop);
    EXPECT_FALSE(shared.app);
    EXPECT_EQ(shared.error, "'twin' matches 2 applications; give one of their ids or paths: Twin (twin, " +
                                twin->path.native() + "), Twin (twin, " + copy.path.native() + ")");
}

} // namespace
