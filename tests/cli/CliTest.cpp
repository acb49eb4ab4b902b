// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built brushwick-cli on small fixture homes; each test gives the
// child its own HOME and XDG folders, so nothing touches the real ones.
#include "app/CsvText.h"
#include "app/MainViewModel.h"
#include "app/TrashJournal.h"
#include "engine/GroupedResults.h"
#include "engine/Locations.h"
#include "tests/support/FileChecks.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestHome.h"
#include "tests/support/XdgFolders.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

using CliRun = fixtures::ProgramRun;

QString q(const fs::path &path) {
    return QString::fromStdString(path.native());
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(cliPath().isEmpty()) << "BRUSHWICK_CLI is not set";
        builder.withLibraryFolders();
        fixtures::BundleSpec bundleInfo;
        bundleInfo.identifier = QStringLiteral("com.example.foo");
        bundleInfo.bundleName = QStringLiteral("Foo Writer");
        bundleInfo.version = QStringLiteral("2.1");
        bundle = builder.bundle("Applications/Foo Writer.app", bundleInfo);
        bundleInfo.identifier = QStringLiteral("org.example.bar");
        bundleInfo.bundleName = QStringLiteral("bar");
        bundleInfo.version.reset();
        builder.bundle("Applications/Bar.app", bundleInfo);
        prefs = builder.file("Library/Preferences/com.example.foo.plist", 100);
        cache = builder.file("Library/Caches/com.example.foo/data", 2000);
        builder.file("Library/Application Support/Foo Writer/state", 500);
        leftover = builder.file("Library/Preferences/com.gone.vendor.plist", 300);
    }

    static QString cliPath() { return fixtures::cliProgram(); }
    fs::path dataHome() const { return root.path() / "data"; }
    fs::path stateHome() const { return root.path() / "state"; }
    fs::path journalFolder() const { return stateHome() / "brushwick"; }
    fs::path trashFiles() const { return dataHome() / "Trash" / "files"; }
    fs::path home() const { return builder.home(); }
    engine::Locations locations() const {
        auto locations = engine::Locations::forHome(home(), "/Applications", dataHome() / "Trash");
        locations.stateFolder = journalFolder();
        return locations;
    }

    QProcessEnvironment environment() const {
        auto env = fixtures::XdgFolders{home(), root.path() / "config", dataHome(), root.path() / "cache", stateHome()}
                       .environment();
        for (const auto &[name, value] : extraEnvironment)
            env.insert(name, value);
        return env;
    }

    // Standard input is a pipe, never a terminal.
    CliRun runProgram(const QString &program, const QStringList &args, const QByteArray &input = {},
                      const QString &folder = {}) const {
        return fixtures::runProgram(program, args,
                                    {.environment = environment(),
                                     .folder = folder.isEmpty() ? q(root.path()) : folder,
                                     .input = input,
                                     .timeoutMs = 120000});
    }
    CliRun cli(const QStringList &args, const QByteArray &input = {}) const {
        return runProgram(cliPath(), args, input);
    }
    // The same, started in `folder`.
    CliRun cliIn(const QString &folder, const QStringList &args) const {
        return runProgram(cliPath(), args, {}, folder);
    }

    // The same related-file scan in this process, through the view model.
    engine::GroupedResults scanInProcess(const QString &identifier, bool deep = false) const {
        app::MainViewModel vm(locations());
        vm.refreshInstalledApps();
        for (const auto &app : vm.installedApps()) {
            if (app.appId == identifier)
                vm.pickApp(app);
        }
        EXPECT_TRUE(fixtures::waitUntil([&] { return !vm.state().is<app::State::Scanning>(); }));
        if (deep) {
            vm.startDeepScan();
            EXPECT_TRUE(fixtures::waitUntil([&] { return !vm.state().is<app::State::Scanning>(); }));
        }
        const auto *scanned = vm.state().as<app::State::Scanned>();
        return scanned ? scanned->files : engine::GroupedResults{};
    }

    QByteArray trashList() const { return runProgram(QStringLiteral("trash-list"), {}).out; }

    fixtures::TempDir root;
    fixtures::HomeBuilder builder{root.path() / "home"};
    fs::path bundle, prefs, cache, leftover;
    std::map<QString, QString> extraEnvironment;
};

TEST_F(CliTest, UsageErrorsExitTwoWithOneLine) {
    const std::vector<QStringList> cases = {
        {},
        {"frobnicate"},
        {"scan"},
        {"scan", "Foo Writer", "extra"},
        {"scan", "Foo Writer", "--csv", "--json"},
        {"scan", "Foo Writer", "--yes"},
        {"scan", "Foo Writer", "--trash", "--csv"},
        {"apps", "--bogus"},
        {"apps", "--search"},
        {"apps", "--csv", "--json"},
        {"apps", "--deep"},
        {"leftovers", "--deep"},
        {"trash"},
        {"trash", "--yes", "."},
        {"exclusions", "drop", "x"},
        {"exclusions", "add"},
        {"stats", "now"},
        {"undo", "now"},
        {"undo", "--list", "--yes"},
        {"undo", "--bogus"},
    };
    for (const auto &args : cases) {
        const auto run = cli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("brushwick-cli: ")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

TEST_F(CliTest, HelpForEveryCommandAndVersion) {
    for (const QString command : {"apps", "scan", "leftovers", "trash", "undo", "exclusions", "stats"}) {
        const auto run = cli({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith("Usage: brushwick-cli " + command.toUtf8())) << run.out.toStdString();
    }
    EXPECT_TRUE(cli({"--help"}).out.contains("Commands:"));
    const auto version = cli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArray("brushwick-cli " BRUSHWICK_VERSION "\n"));
}

TEST_F(CliTest, AppsListsSortedAndFilters) {
    const auto all = cli({"apps"});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    const auto lines = all.out.split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("NAME"));
    // Sorted by name without regard to case: "bar" before "Foo Writer".
    EXPECT_TRUE(lines[1].startsWith("bar ")) << all.out.toStdString();
    EXPECT_TRUE(lines[1].contains("org.example.bar") && lines[1].contains(" - "));
    EXPECT_TRUE(lines[2].startsWith("Foo Writer ") && lines[2].contains("com.example.foo") && lines[2].contains("2.1"));
    EXPECT_TRUE(lines[2].endsWith(QByteArray::fromStdString(bundle.native())));

    const auto filtered = cli({"apps", "--search", "WRIT"});
    EXPECT_EQ(filtered.exitCode, 0);
    EXPECT_TRUE(filtered.out.contains("Foo Writer"));
    EXPECT_FALSE(filtered.out.contains("org.example.bar"));
}

TEST_F(CliTest, AppsForScriptsInTheMacOSLayout) {
    const auto json = cli({"apps", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    QJsonParseError error;
    const auto list = QJsonDocument::fromJson(json.out, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    ASSERT_EQ(list.size(), 2);
    // The desktop-entry facts do not apply to a bundle.
    const QJsonValue null(QJsonValue::Null);
    const QJsonObject bar = list[0].toObject();
    EXPECT_EQ(bar, (QJsonObject{{"id", "org.example.bar"},
                                {"name", "bar"},
                                {"version", null},
                                {"origin", "bundle"},
                                {"source", null},
                                {"path", q(home() / "Applications/Bar.app")},
                                {"launcher", null},
                                {"launchers", QJsonArray{}},
                                {"program", null},
                                {"icon", null}}));
    EXPECT_EQ(list[1].toObject()["version"].toString(), QStringLiteral("2.1"));
    // The keys in their documented order, not QJsonObject's.
    EXPECT_TRUE(json.out.contains("        \"id\": \"org.example.bar\",\n        \"name\": \"bar\",\n"
                                  "        \"version\": null,\n        \"origin\": \"bundle\",\n"))
        << json.out.toStdString();

    const auto csv = cli({"apps", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, "id,name,version,origin,source,path,launcher,launchers,program,icon\n"
                       "\"org.example.bar\",\"bar\",\"\",\"bundle\",\"\",\"" +
                           QByteArray::fromStdString((home() / "Applications/Bar.app").native()) +
                           "\",\"\",\"\",\"\",\"\"\n"
                           "\"com.example.foo\",\"Foo Writer\",\"2.1\",\"bundle\",\"\",\"" +
                           QByteArray::fromStdString(bundle.native()) + "\",\"\",\"\",\"\",\"\"\n");

    // --search filters either format; nothing found is an empty document, still a success.
    const auto found = cli({"apps", "--search", "writ", "--json"});
    EXPECT_EQ(found.exitCode, 0);
    const auto foundList = QJsonDocument::fromJson(found.out).array();
    ASSERT_EQ(foundList.size(), 1) << found.out.toStdString();
    EXPECT_EQ(foundList[0].toObject()["id"].toString(), QStringLiteral("com.example.foo"));
    const auto none = cli({"apps", "--csv", "--search", "nothing like it"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "id,name,version,origin,source,path,launcher,launchers,program,icon\n");
    EXPECT_EQ(cli({"apps", "--json", "--search", "nothing like it"}).out, "[\n]\n");

    const auto help = cli({"apps", "--help"});
    EXPECT_TRUE(help.out.contains("--csv") && help.out.contains("--json")) << help.out.toStdString();
}

TEST_F(CliTest, AppsForScriptsAndLookupNamesInTheLinuxLayout) {
    extraEnvironment[QStringLiteral("XDG_DATA_DIRS")] = q(root.path() / "share");
    const std::string oddId = "odd-\xff-tool";
    const fs::path odd = dataHome() / "applications" / (oddId + ".desktop");
    fixtures::writeText(odd, "[Desktop Entry]\nType=Application\nName=Odd, \"Tool\"\nExec=oddity --go\nIcon=oddity\n");
    const fs::path appImage = home() / "Applications/Sketch-1.0-x86_64.AppImage";
    fixtures::writeText(appImage, "#!/bin/sh\n");
    fs::permissions(appImage, fs::perms::owner_all);
    fixtures::writeText(root.path() / "config/oddity/settings.ini", "x");

    const auto json = cli({"--layout", "linux", "apps", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const auto list = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(list.size(), 2) << json.out.toStdString();
    const QJsonObject oddObject = list[0].toObject();
    EXPECT_EQ(oddObject["name"].toString(), QStringLiteral("Odd, \"Tool\""));
    EXPECT_EQ(oddObject["origin"].toString(), QStringLiteral("user-entry"));
    EXPECT_EQ(oddObject["program"].toString(), QStringLiteral("oddity"));
    EXPECT_EQ(oddObject["icon"].toString(), QStringLiteral("oddity"));
    EXPECT_EQ(QByteArray::fromBase64(oddObject["pathBytesBase64"].toString().toLatin1()),
              QByteArray::fromStdString(odd.native()));
    EXPECT_EQ(QByteArray::fromBase64(oddObject["launcherBytesBase64"].toString().toLatin1()),
              QByteArray::fromStdString(oddId + ".desktop"));
    const QJsonObject sketch = list[1].toObject();
    EXPECT_EQ(sketch["origin"].toString(), QStringLiteral("appimage"));
    EXPECT_EQ(sketch["source"].toString(), q(appImage));
    EXPECT_EQ(sketch["launcher"], QJsonValue(QJsonValue::Null));

    // The CSV keeps the exact bytes of the path and the launcher.
    const auto csv = cli({"--layout", "linux", "apps", "--csv"});
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_TRUE(csv.out.contains(",\"" + QByteArray::fromStdString(odd.native()) + "\",\"" +
                                 QByteArray::fromStdString(oddId) + ".desktop\",\"\",\"oddity\",\"oddity\"\n"))
        << csv.out.toStdString();

    // --search also takes a lookup name whole, in any case: the program, the AppImage's file name.
    for (const QString &text : {QStringLiteral("ODDITY"), QStringLiteral("sketch-1.0-x86_64.appimage")}) {
        const auto found = cli({"--layout", "linux", "apps", "--search", text, "--json"});
        EXPECT_EQ(found.exitCode, 0);
        EXPECT_EQ(QJsonDocument::fromJson(found.out).array().size(), 1)
            << text.toStdString() << found.out.toStdString();
    }

    // A scan by the program's name finds the app's files.
    const auto scan = cli({"--layout", "linux", "scan", "oddity", "--csv"});
    EXPECT_EQ(scan.exitCode, 0) << scan.err.toStdString();
    EXPECT_TRUE(scan.out.contains("config/oddity")) << scan.out.toStdString();
}

TEST_F(CliTest, TheLinuxLayoutNamesTheCategoriesInItsOwnWords) {
    extraEnvironment[QStringLiteral("XDG_DATA_DIRS")] = q(root.path() / "share");
    fixtures::writeText(dataHome() / "applications/quill.desktop",
                        "[Desktop Entry]\nType=Application\nName=Quill\nExec=quill\n");
    const struct {
        fs::path file;
        const char *raw;
        const char *word;
    } cases[] = {
        {root.path() / "config/quill/settings.ini", "Preferences", "Settings"},
        {dataHome() / "quill/notes.db", "Application Support", "Data"},
        {root.path() / "cache/quill/thumbs", "Caches", "Cache"},
        {stateHome() / "quill/session", "Saved State", "State"},
    };
    for (const auto &c : cases)
        fixtures::writeText(c.file, "x");

    const auto csv = cli({"--layout", "linux", "scan", "quill", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const auto json = cli({"--layout", "linux", "scan", "quill", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const auto list = QJsonDocument::fromJson(json.out).array();
    const auto table = cli({"--layout", "linux", "scan", "quill"});
    ASSERT_EQ(table.exitCode, 0);
    for (const auto &c : cases) {
        const QByteArray folder = QByteArray::fromStdString(c.file.parent_path().native());
        EXPECT_TRUE(csv.out.contains("\"" + folder + "\",\"" + c.word + "\",")) << c.word << csv.out.toStdString();
        EXPECT_TRUE(table.out.contains(QByteArray(c.word) + " (")) << c.word << table.out.toStdString();
        // Scripts keep their stable key; the word a user reads comes beside it.
        const auto object = std::find_if(list.begin(), list.end(), [&](const QJsonValue &v) {
            return v.toObject()["path"].toString() == QString::fromUtf8(folder);
        });
        ASSERT_NE(object, list.end()) << c.word;
        EXPECT_EQ(object->toObject()["category"].toString(), QLatin1String(c.raw));
        EXPECT_EQ(object->toObject()["categoryName"].toString(), QLatin1String(c.word));
    }
    EXPECT_FALSE(csv.out.contains("\"Preferences\"")) << csv.out.toStdString();
}

TEST_F(CliTest, LayoutOptionChoosesTheLinuxCatalogue) {
    fixtures::writeText(
        root.path() / "share/applications/fixture-editor.desktop",
        "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Fixture Editor\nExec=fixture-editor %F\n");
    fixtures::writeText(dataHome() / "applications/own.desktop",
                        "[Desktop Entry]\nType=Application\nName=Own\nExec=own\n");
    extraEnvironment[QStringLiteral("XDG_DATA_DIRS")] = q(root.path() / "share");

    for (const QStringList &args : {QStringList{"apps", "--layout", "linux"}, QStringList{"--layout=linux", "apps"}}) {
        const auto listing = cli(args);
        ASSERT_EQ(listing.exitCode, 0) << listing.err.toStdString();
        const auto lines = listing.out.split('\n');
        ASSERT_GE(lines.size(), 3) << listing.out.toStdString();
        EXPECT_TRUE(lines[1].startsWith("Fixture Editor ") && lines[1].contains(" fixture-editor ") &&
                    lines[1].contains(" - ") && lines[1].endsWith("share/applications/fixture-editor.desktop"))
            << listing.out.toStdString();
        EXPECT_TRUE(lines[2].startsWith("Own ")) << listing.out.toStdString();
        EXPECT_FALSE(listing.out.contains("com.example.foo")) << "bundles are the macOS layout's";
    }
    // The home has a Library: the automatic choice is the macOS layout.
    for (const QStringList &args : {QStringList{"apps"}, QStringList{"apps", "--layout", "macos"}}) {
        const auto mac = cli(args);
        EXPECT_EQ(mac.exitCode, 0);
        EXPECT_TRUE(mac.out.contains("com.example.foo") && !mac.out.contains("Fixture Editor"))
            << mac.out.toStdString();
    }
    for (const QStringList &args : {QStringList{"apps", "--layout", "windows"}, QStringList{"apps", "--layout"}}) {
        const auto bad = cli(args);
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_TRUE(bad.out.isEmpty());
        EXPECT_TRUE(bad.err.contains("layout")) << bad.err.toStdString();
    }
}

TEST_F(CliTest, TheLinuxLayoutSpeaksOfDesktopEntriesAndScansOne) {
    const fs::path entry = dataHome() / "applications/fixture-notes.desktop";
    fixtures::writeText(entry, "[Desktop Entry]\nType=Application\nName=Fixture Notes\nExec=fixture-notes %F\n");
    fixtures::writeText(root.path() / "config/fixture-notes/notes.conf", "x");
    extraEnvironment[QStringLiteral("XDG_DATA_DIRS")] = q(root.path() / "share");

    // Help in the layout's words; the macOS texts are left as they were.
    const auto help = cli({"--layout", "linux", "scan", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("desktop entry") && help.out.contains("application id")) << help.out.toStdString();
    for (const char *mac : {"bundle", "/Applications", ".app\"", "always include the application"})
        EXPECT_FALSE(help.out.contains(mac)) << mac;
    const auto overview = cli({"--layout", "linux", "--help"});
    EXPECT_TRUE(overview.out.contains("~/.config") && overview.out.contains("--leftover-rules"));
    EXPECT_TRUE(
        cli({"--layout", "macos", "scan", "--help"}).out.contains("always include the application bundle itself"));

    const auto unknown = cli({"--layout", "linux", "scan", "no-such-app"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("application id") && !unknown.err.contains("bundle")) << unknown.err.toStdString();

    // A desktop entry given by its path, with or without a "/".
    for (const QString &given : {q(entry), QStringLiteral("fixture-notes.desktop")}) {
        const auto scan = cliIn(q(entry.parent_path()), {"--layout", "linux", "scan", given, "--csv"});
        EXPECT_EQ(scan.exitCode, 0) << scan.err.toStdString();
        EXPECT_TRUE(scan.out.contains("config/fixture-notes")) << scan.out.toStdString();
    }
    const auto badRules = cli({"--layout", "linux", "leftovers", "--leftover-rules", "some"});
    EXPECT_EQ(badRules.exitCode, 2);
    EXPECT_TRUE(badRules.err.contains("all or automatic")) << badRules.err.toStdString();
    EXPECT_NE(cli({"--layout", "linux", "leftovers", "--leftover-rules=all"}).exitCode, 2);

    const fs::path text = root.path() / "notes.txt";
    fixtures::writeText(text, "x");
    const auto notAnApp = cli({"--layout", "linux", "scan", q(text)});
    EXPECT_EQ(notAnApp.exitCode, 1);
    EXPECT_TRUE(notAnApp.err.contains("desktop entry (.desktop) or an AppImage")) << notAnApp.err.toStdString();
}

TEST_F(CliTest, ScanNamesTheAppByPathIdentifierOrName) {
    const std::vector<QString> names = {q(bundle), q(bundle) + "/", "com.example.foo", "foo writer",
                                        "home/Applications/Foo Writer.app"};
    QByteArray first;
    for (const auto &name : names) {
        const auto run = cli({"scan", name});
        ASSERT_EQ(run.exitCode, 0) << name.toStdString() << ": " << run.err.toStdString();
        if (first.isEmpty())
            first = run.out;
        EXPECT_EQ(run.out, first) << name.toStdString();
    }
    EXPECT_TRUE(first.startsWith("Foo Writer (com.example.foo) 2.1\n"));
    EXPECT_TRUE(first.contains("Preferences (1 item, 100 bytes)\n"));
    EXPECT_TRUE(first.contains(QByteArray::fromStdString(prefs.native())));
    EXPECT_TRUE(first.contains("Caches (1 item, 2 KB)"));
    EXPECT_TRUE(first.contains("Total: 4 items,"));
}

TEST_F(CliTest, ScanRefusesUnknownAndAmbiguousApps) {
    fixtures::BundleSpec twin;
    twin.identifier = QStringLiteral("com.example.foo");
    const auto copy = builder.bundle("Applications/Foo Copy.app", twin);

    // One id for both: each candidate with its id and, since only that tells them apart, its path.
    const auto ambiguous = cli({"scan", "com.example.foo"});
    EXPECT_EQ(ambiguous.exitCode, 2);
    EXPECT_EQ(ambiguous.err, "brushwick-cli: 'com.example.foo' matches 2 applications; give one of their bundle "
                             "identifiers or paths: Foo Copy (com.example.foo, " +
                                 QByteArray::fromStdString(copy.native()) + "), Foo Writer (com.example.foo, " +
                                 QByteArray::fromStdString(bundle.native()) + ")\n");
    EXPECT_EQ(cli({"scan", q(copy)}).exitCode, 0); // a path settles it

    EXPECT_EQ(cli({"scan", "No Such App"}).exitCode, 2);
    EXPECT_EQ(cli({"scan", q(home() / "Missing.app")}).exitCode, 2);

    // An existing folder that is not a bundle: the view model's message.
    const auto notBundle = cli({"scan", q(home() / "Documents")});
    EXPECT_EQ(notBundle.exitCode, 1);
    EXPECT_EQ(notBundle.err, "brushwick-cli: Not an application bundle\n");
}

TEST_F(CliTest, CsvAndJsonMatchTheSameScan) {
    // A name that is not valid UTF-8 travels by its bytes.
    const auto odd = builder.file(fs::path("Library/Preferences") / std::string("com.example.foo.\xff\xfe.plist"), 7);
    // Only the deep scan finds this one.
    builder.file("Documents/Foo Writer notes.txt", 5);
    const auto items = engine::allItems(scanInProcess(QStringLiteral("com.example.foo")));
    const auto deepItems = engine::allItems(scanInProcess(QStringLiteral("com.example.foo"), true));
    ASSERT_GE(items.size(), 5u);
    ASSERT_GT(deepItems.size(), items.size());

    const auto csv = cli({"scan", "com.example.foo", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, app::csvText(items));
    EXPECT_EQ(cli({"scan", "com.example.foo", "--csv", "--deep"}).out, app::csvText(deepItems));
    const auto table = cli({"scan", "com.example.foo"});
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_TRUE(table.out.contains(QByteArray::fromStdString(odd.native() + "\n")));

    const auto json = cli({"scan", "com.example.foo", "--json"});
    ASSERT_EQ(json.exitCode, 0);
    QJsonParseError error;
    const auto list = QJsonDocument::fromJson(json.out, &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    // Written an item at a time, the text is still what the whole document gives.
    EXPECT_EQ(json.out, QJsonDocument(list).toJson(QJsonDocument::Indented));
    ASSERT_EQ(list.size(), qsizetype(items.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto object = list[i].toObject();
        const auto &item = items[size_t(i)];
        EXPECT_EQ(object["name"].toString(), item.name());
        EXPECT_EQ(object["path"].toString(), item.displayPath());
        EXPECT_EQ(object["category"].toString(), engine::rawValue(item.category));
        EXPECT_EQ(object["categoryName"].toString(), engine::rawValue(item.category));
        EXPECT_EQ(object["size"].toInteger(), item.size);
        EXPECT_EQ(object["match"].toString(), QString::fromLatin1(engine::matchReasonKey(item.match)));
        EXPECT_NE(item.match, engine::MatchReason::unknown);
        ASSERT_TRUE(item.dateModified);
        EXPECT_EQ(QDateTime::fromString(object["modified"].toString(), Qt::ISODate), *item.dateModified);
        const bool isOdd = item.path == odd;
        EXPECT_EQ(object.contains("pathBytesBase64"), isOdd);
        if (isOdd) {
            EXPECT_EQ(QByteArray::fromBase64(object["pathBytesBase64"].toString().toLatin1()),
                      QByteArray::fromStdString(odd.native()));
        }
    }
}

TEST_F(CliTest, LeftoversListOrFailWhenNothingIsFound) {
    const auto table = cli({"leftovers"});
    ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.contains(QByteArray::fromStdString(leftover.native())));
    EXPECT_FALSE(table.out.contains("com.example.foo"));
    EXPECT_TRUE(cli({"leftovers", "--csv"}).out.startsWith("name,path,category,size\n\"com.gone.vendor.plist\""));

    fs::remove(leftover);
    for (const auto &[format, document] :
         {std::pair{"--csv", QByteArray("name,path,category,size\n")}, std::pair{"--json", QByteArray("[\n]\n")}}) {
        const auto empty = cli({"leftovers", format});
        EXPECT_EQ(empty.exitCode, 1);
        EXPECT_EQ(empty.out, document);
        EXPECT_EQ(empty.err, "brushwick-cli: No leftover files found\n");
    }
}

TEST_F(CliTest, TrashNeedsYesWithoutATerminalAndDryRunMovesNothing) {
    for (const QStringList &args : {QStringList{"trash", q(cache)}, QStringList{"scan", "Foo Writer", "--trash"}}) {
        const auto refused = cli(args, "y\n");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(refused.err.contains("--yes"));
    }
    const auto dry = cli({"trash", "--dry-run", q(cache), q(prefs)});
    EXPECT_EQ(dry.exitCode, 0);
    EXPECT_TRUE(dry.out.startsWith(QByteArray::fromStdString(prefs.native() + "\n" + cache.native() + "\n")))
        << dry.out.toStdString();
    EXPECT_EQ(cli({"scan", "Foo Writer", "--trash", "--dry-run"}).exitCode, 0);
    EXPECT_EQ(cli({"trash", "--dry-run", q(home() / "gone")}).exitCode, 1);

    EXPECT_TRUE(fs::exists(cache) && fs::exists(prefs) && fs::exists(bundle));
    EXPECT_TRUE(trashList().isEmpty());
}

TEST_F(CliTest, OnATerminalTheAnswerDecides) {
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "script (util-linux) is needed for a terminal";
    // script gives the command a terminal and feeds it our input; -e passes its exit status on.
    const auto onTerminal = [&](const QByteArray &answer) {
        const QString command = "'" + cliPath() + "' trash '" + q(cache) + "'";
        return runProgram(QStringLiteral("script"), {"-qec", command, "/dev/null"}, answer);
    };
    const auto declined = onTerminal("n\n");
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_TRUE(declined.out.contains("Move 1 item (2 KB) to the Trash? [y/N]")) << declined.out.toStdString();
    EXPECT_TRUE(fs::exists(cache));
    const auto accepted = onTerminal("y\n");
    EXPECT_EQ(accepted.exitCode, 0) << accepted.out.toStdString();
    EXPECT_TRUE(accepted.out.contains("Moved 1 item to the Trash."));
    EXPECT_FALSE(fs::exists(cache));
}

TEST_F(CliTest, TrashMovesPathsThatTrashListShows) {
    // A link is moved itself; its target stays.
    const auto link = builder.symlink("Library/Caches/link-to-prefs", prefs);
    const auto run = cli({"trash", "--yes", q(cache), q(link)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Moved 2 items to the Trash.\n");
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_TRUE(fs::exists(prefs));
    const auto listed = trashList();
    EXPECT_TRUE(listed.contains(QByteArray::fromStdString(" " + cache.native() + "\n"))) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QByteArray::fromStdString(" " + link.native() + "\n")));
    EXPECT_TRUE(cli({"stats"}).out.contains("Items moved to the Trash: 2\n"));
}

TEST_F(CliTest, TrashIsAllOrNothing) {
    const auto run = cli({"trash", "--yes", q(cache), q(home() / "not-there")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.endsWith("brushwick-cli: Delete was unsuccessful. Some files could not be moved.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("not-there: File not found\n"));
    EXPECT_TRUE(fs::exists(cache)); // moved, then put back
    EXPECT_TRUE(trashList().isEmpty());
}

TEST_F(CliTest, ScanTrashMovesEverythingFound) {
    const auto run = cli({"scan", "Foo Writer", "--trash", "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Moved 4 items to the Trash.\n"));
    EXPECT_FALSE(fs::exists(bundle) || fs::exists(prefs) || fs::exists(cache.parent_path()));
    EXPECT_TRUE(fs::exists(leftover));
    EXPECT_TRUE(trashList().contains(QByteArray::fromStdString(" " + bundle.native() + "\n")));
}

TEST_F(CliTest, ScanTrashLeavesTheGuessesTheWindowOffersUnticked) {
    const fs::path variant = builder.file("Library/Application Support/Foo Writer 2/state", 50).parent_path();
    const auto listed = cli({"scan", "Foo Writer", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains("\"match\": \"name-variant\""));

    const auto run = cli({"scan", "Foo Writer", "--trash", "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("Moved 4 items to the Trash.\n"));
    EXPECT_TRUE(run.err.contains("note: 1 item not ticked by default")) << run.err.toStdString();
    EXPECT_TRUE(fs::exists(variant));
    EXPECT_FALSE(fs::exists(prefs));
}

TEST_F(CliTest, AnItemNeedingAdministratorRightsFailsWithoutAsking) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the command as an unprivileged user";
    // The child runs as nobody: the tree must be reachable by it, and the
    // item's folder stays root's so the move is refused.
    fs::permissions(root.path(), fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
    for (const auto &entry : fs::recursive_directory_iterator(root.path()))
        ::lchown(entry.path().c_str(), 65534, 65534);
    ::lchown(root.path().c_str(), 65534, 65534);
    const auto locked = builder.file("Library/Caches/locked/blob", 10); // made by root after the chown
    const auto run = runProgram(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                            cliPath(), "trash", "--yes", q(locked), q(prefs)});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Could not move \"blob\" to Trash. Administrator privileges may be required.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("Delete was unsuccessful. Some files could not be moved.\n"));
    EXPECT_TRUE(fs::exists(locked) && fs::exists(prefs));
}

TEST_F(CliTest, ExclusionsAndStatsUseTheStoredSettings) {
    EXPECT_EQ(cli({"exclusions", "add", " \tcom.example.*\t "}).exitCode, 0);
    EXPECT_EQ(cli({"exclusions", "add", "--", "-odd"}).exitCode, 0);
    EXPECT_EQ(cli({"exclusions", "add", " \t "}).exitCode, 0); // ignored
    EXPECT_EQ(cli({"exclusions"}).out, "-odd\ncom.example.*\n");
    EXPECT_EQ(cli({"exclusions", "remove", "-odd"}).exitCode, 2); // an option without --
    EXPECT_EQ(cli({"exclusions", "remove", "--", "-odd"}).exitCode, 0);
    EXPECT_EQ(cli({"exclusions", "remove", "nothing"}).exitCode, 1);
    EXPECT_EQ(cli({"exclusions", "list"}).out, "com.example.*\n");

    EXPECT_EQ(cli({"stats"}).out, "Scans: 0\nItems moved to the Trash: 0\nSpace recovered: 0 bytes (0 bytes)\n");
    cli({"scan", "Foo Writer"});
    cli({"leftovers"});
    EXPECT_TRUE(cli({"stats"}).out.startsWith("Scans: 2\n"));
}

// --- Undo from the journal, and batches cut short.

class CliUndoTest : public CliTest {
protected:
    QStringList trashArgs(const std::vector<fs::path> &paths) const {
        QStringList args{"trash", "--yes", "--"};
        for (const auto &path : paths)
            args << q(path);
        return args;
    }
    std::vector<fs::path> manyFiles(int count) {
        std::vector<fs::path> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(builder.file("Library/Caches/many/f" + std::to_string(i), 64));
        return paths;
    }
    std::unique_ptr<QProcess> start(const QStringList &args) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->setWorkingDirectory(q(root.path()));
        process->start(cliPath(), args);
        EXPECT_TRUE(process->waitForStarted());
        process->closeWriteChannel();
        return process;
    }
    static CliRun finish(QProcess &process) {
        EXPECT_TRUE(process.waitForFinished(120000));
        CliRun run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
    // Waits until the running batch has moved at least one item.
    bool firstItemsLanded() const {
        return fixtures::waitUntil([&] {
            std::error_code error;
            return fs::exists(trashFiles(), error) && !fs::is_empty(trashFiles(), error);
        });
    }
    bool trashIsEmpty() const {
        std::error_code error;
        return !fs::exists(trashFiles(), error) || fs::is_empty(trashFiles(), error);
    }
    std::string libraryChecksum() const { return fixtures::treeChecksum(home() / "Library"); }
    // Starts a trash batch of `files` and kills it once its first items have moved.
    void killMidBatch(const std::vector<fs::path> &files) {
        const auto before = libraryChecksum();
        auto process = start(trashArgs(files));
        ASSERT_TRUE(firstItemsLanded());
        ASSERT_EQ(::kill(pid_t(process->processId()), SIGKILL), 0);
        finish(*process);
        ASSERT_NE(libraryChecksum(), before);
        ASSERT_TRUE(journalHasInProgressRecord());
    }
    bool journalHasInProgressRecord() const {
        std::error_code error;
        for (const auto &entry : fs::directory_iterator(journalFolder(), error)) {
            if (entry.path().filename().native().starts_with("in-progress-"))
                return true;
        }
        return false;
    }
};

TEST_F(CliUndoTest, TrashInOneProcessUndoInAnotherRestoresTheTree) {
    // A name that is not valid UTF-8 goes through the journal by its bytes.
    const auto odd = builder.file(fs::path("Library/Preferences") / std::string("com.example.foo.\xff\xfe.plist"), 9);
    const auto before = libraryChecksum();
    const auto bundleSum = fixtures::treeChecksum(bundle);
    const auto trashed = cli({"scan", "Foo Writer", "--trash", "--yes"});
    ASSERT_EQ(trashed.exitCode, 0) << trashed.err.toStdString();
    ASSERT_FALSE(fs::exists(odd));

    const auto listed = cli({"undo", "--list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(listed.out.contains("command line  5 items\n")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("  ... and 2 more\n")) << listed.out.toStdString();

    const auto dry = cli({"undo", "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0);
    EXPECT_TRUE(dry.out.contains(QByteArray::fromStdString(odd.native() + "\n")));
    EXPECT_NE(libraryChecksum(), before);
    EXPECT_EQ(cli({"undo"}).exitCode, 2); // no terminal, no --yes

    const auto undone = cli({"undo", "--yes"});
    ASSERT_EQ(undone.exitCode, 0) << undone.err.toStdString();
    EXPECT_EQ(undone.out, "Put back 5 items from the Trash.\n");
    EXPECT_EQ(libraryChecksum(), before);
    EXPECT_EQ(fixtures::treeChecksum(bundle), bundleSum);
    EXPECT_TRUE(trashList().isEmpty());
    const auto empty = cli({"undo", "--yes"});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "brushwick-cli: nothing to undo\n");
    EXPECT_TRUE(cli({"undo", "--list"}).out.isEmpty());
}

TEST_F(CliUndoTest, BatchesComeBackNewestFirst) {
    const auto before = libraryChecksum();
    ASSERT_EQ(cli(trashArgs({prefs})).exitCode, 0);
    const auto afterFirst = libraryChecksum();
    ASSERT_EQ(cli(trashArgs({cache, leftover})).exitCode, 0);
    const auto listed = cli({"undo", "--list"}).out;
    const auto newest = listed.indexOf(QByteArray::fromStdString(cache.native()));
    const auto oldest = listed.indexOf(QByteArray::fromStdString(prefs.native()));
    EXPECT_TRUE(newest >= 0 && oldest > newest) << listed.toStdString();

    ASSERT_EQ(cli({"undo", "--yes"}).exitCode, 0);
    EXPECT_EQ(libraryChecksum(), afterFirst);
    EXPECT_FALSE(fs::exists(prefs));
    ASSERT_EQ(cli({"undo", "--yes"}).exitCode, 0);
    EXPECT_EQ(libraryChecksum(), before);
}

TEST_F(CliUndoTest, ItemsWhoseTrashRecordIsGoneAreSkipped) {
    const auto kept = builder.file("Library/Caches/kept", 3);
    ASSERT_EQ(cli(trashArgs({prefs, cache, kept})).exitCode, 0);
    // One restored by another tool, one emptied from the Trash.
    const auto restored = runProgram(QStringLiteral("trash-restore"), {q(prefs)}, "0\n");
    ASSERT_TRUE(fs::exists(prefs)) << restored.out.toStdString() << restored.err.toStdString();
    fs::remove(trashFiles() / "data");
    fs::remove(dataHome() / "Trash" / "info" / "data.trashinfo");
    const auto prefsBytes = fixtures::readText(prefs);

    const auto run = cli({"undo", "--yes"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Put back 1 item from the Trash.\n");
    EXPECT_TRUE(
        run.err.contains(QByteArray::fromStdString("skipped " + prefs.native() + ": its Trash record is gone\n")));
    EXPECT_TRUE(
        run.err.contains(QByteArray::fromStdString("skipped " + cache.native() + ": its Trash record is gone\n")));
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_EQ(fixtures::readText(prefs), prefsBytes);
    EXPECT_TRUE(trashList().isEmpty());
    EXPECT_EQ(cli({"undo", "--yes"}).exitCode, 1); // the batch is gone from the journal

    // A batch with nothing left in the Trash fails, and leaves the journal.
    ASSERT_EQ(cli(trashArgs({kept})).exitCode, 0);
    fs::remove_all(dataHome() / "Trash");
    const auto gone = cli({"undo", "--yes"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_TRUE(gone.err.endsWith("brushwick-cli: Could not restore files. They may have been permanently deleted.\n"))
        << gone.err.toStdString();
    EXPECT_EQ(cli({"undo", "--yes"}).err, "brushwick-cli: nothing to undo\n");
}

TEST_F(CliUndoTest, AnOccupantOfTheOldPlaceGoesToTheTrashFirst) {
    const auto original = fixtures::readText(prefs);
    ASSERT_EQ(cli(trashArgs({prefs})).exitCode, 0);
    fixtures::writeText(prefs, "a newer file");
    const auto run = cli({"undo", "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(fixtures::readText(prefs), original);
    const auto listed = trashList();
    EXPECT_TRUE(listed.contains(QByteArray::fromStdString(" " + prefs.native() + "\n"))) << listed.toStdString();
    ASSERT_EQ(std::distance(fs::directory_iterator(trashFiles()), fs::directory_iterator()), 1);
    EXPECT_EQ(fixtures::readText(fs::directory_iterator(trashFiles())->path()), "a newer file");
}

TEST_F(CliUndoTest, ACorruptJournalReadsEmptyAndIsReplaced) {
    fixtures::writeText(journalFolder() / "journal.jsonl", "{\"id\":\"x\",\"pairs\":[{\"orig");
    EXPECT_EQ(cli({"undo", "--yes"}).exitCode, 1);
    EXPECT_TRUE(cli({"undo", "--list"}).out.isEmpty());
    const auto before = libraryChecksum();
    ASSERT_EQ(cli(trashArgs({prefs})).exitCode, 0);
    EXPECT_EQ(fixtures::readText(journalFolder() / "journal.jsonl").find("orig\""), std::string::npos);
    ASSERT_EQ(cli({"undo", "--yes"}).exitCode, 0);
    EXPECT_EQ(libraryChecksum(), before);
}

// A journal batch and an in-progress record another program wrote, naming a
// folder shaped like a trash outside the Trash and a path climbing out of it:
// neither the undo nor the roll-back at the next start moves anything.
TEST_F(CliUndoTest, CraftedJournalAndRecordMoveNothingOutsideTheTrash) {
    const fs::path elsewhere = root.path() / "elsewhere";
    const fs::path planted = home() / "Library/Preferences/planted.plist";
    fixtures::writeText(elsewhere / "fake/files/secret", "theirs");
    fs::create_directories(elsewhere / "fake/info");
    fixtures::writeText(elsewhere / "fake/info/secret.trashinfo",
                        "[Trash Info]\nPath=" + planted.native() + "\nDeletionDate=2026-01-01T00:00:00\n");
    const std::vector<app::TrashedPair> crafted = {
        {planted, elsewhere / "fake/files/secret"},
        {planted, trashFiles() / "../../../elsewhere/fake/files/secret"},
    };
    const auto outside = fixtures::treeChecksum(elsewhere);
    const auto library = libraryChecksum();
    ASSERT_TRUE(app::TrashJournal(journalFolder())
                    .add({app::newBatchId(), QDateTime::currentDateTimeUtc(),
                          QString::fromLatin1(app::kCommandLineFrontEnd), crafted}));

    const auto dryRun = cli({"undo", "--dry-run"});
    EXPECT_EQ(dryRun.exitCode, 1);
    EXPECT_TRUE(dryRun.err.contains("it does not lie in one of this user's Trash folders")) << dryRun.err.toStdString();
    EXPECT_TRUE(dryRun.err.contains("not absolute and normalised")) << dryRun.err.toStdString();
    const auto undo = cli({"undo", "--yes"});
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_TRUE(undo.err.contains("it does not lie in one of this user's Trash folders")) << undo.err.toStdString();
    EXPECT_EQ(fixtures::treeChecksum(elsewhere), outside);
    EXPECT_EQ(libraryChecksum(), library);

    {
        auto record = app::InProgressBatch::begin(
            journalFolder(), {app::newBatchId(), QDateTime::currentDateTimeUtc(), QStringLiteral("window"), {}});
        ASSERT_TRUE(record);
        for (const auto &pair : crafted)
            record->note(pair);
    }
    const auto start = cli({"stats"});
    EXPECT_EQ(start.exitCode, 0) << start.err.toStdString();
    EXPECT_FALSE(journalHasInProgressRecord());
    EXPECT_EQ(fixtures::treeChecksum(elsewhere), outside);
    EXPECT_EQ(libraryChecksum(), library);
}

// A journal and a record of a gigabyte (sparse, so cheap to make) are set
// aside unread: every command starts as quickly as with none.
TEST_F(CliUndoTest, AGigabyteJournalOrRecordIsSetAsideUnread) {
    fs::create_directories(journalFolder());
    const fs::path journal = journalFolder() / "journal.jsonl";
    const fs::path record = journalFolder() / ("in-progress-" + app::newBatchId().toStdString() + ".jsonl");
    for (const auto &path : {journal, record}) {
        fixtures::writeText(path, "");
        fs::resize_file(path, 1ull << 30);
    }
    const auto list = cli({"undo", "--list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(list.out.isEmpty());
    EXPECT_EQ(list.err.count("is larger than 64 MiB; it is kept aside as "), 2) << list.err.toStdString();
    EXPECT_TRUE(fs::exists(journal.native() + ".damaged"));
    EXPECT_TRUE(fs::exists(record.native() + ".damaged"));
    EXPECT_FALSE(fs::exists(record));
    const auto again = cli({"undo", "--list"});
    EXPECT_TRUE(again.err.isEmpty()) << again.err.toStdString();
    ASSERT_EQ(cli(trashArgs({prefs})).exitCode, 0);
    EXPECT_EQ(cli({"undo", "--yes"}).exitCode, 0);
    EXPECT_TRUE(fs::exists(prefs));
}

// The command line finds a Linux app's icon but never draws it: an SVG with
// text (which needs a GUI application to draw), a FIFO, a file of /proc and
// an SVG whose image is a FIFO neither crash nor hang `apps` or `scan`.
TEST_F(CliTest, LinuxIconsAreFoundNeverDrawn) {
    const fs::path share = root.path() / "share";
    const fs::path fifo = root.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fixtures::writeText(share / "icons/hicolor/scalable/apps/texty.svg",
                        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                        "<text x='4' y='40' font-size='30'>Ab</text></svg>");
    fixtures::writeText(share / "icons/hicolor/scalable/apps/pointing.svg",
                        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                        "width='64' height='64'><image width='64' height='64' xlink:href='" +
                            fifo.native() + "'/></svg>");
    const std::pair<const char *, std::string> icons[] = {
        {"Texty", "texty"}, {"Piped", fifo.native()}, {"Proc", "/proc/self/status"}, {"Pointing", "pointing"}};
    for (const auto &[name, icon] : icons)
        fixtures::writeText(share / ("applications/" + std::string(name) + ".desktop"),
                            "[Desktop Entry]\nType=Application\nName=" + std::string(name) + "\nExec=" + name +
                                "\nIcon=" + icon + "\n");
    extraEnvironment[QStringLiteral("XDG_DATA_DIRS")] = q(share);
    const auto listing = cli({"apps", "--layout", "linux"});
    ASSERT_EQ(listing.exitCode, 0) << listing.err.toStdString();
    for (const auto &[name, icon] : icons)
        EXPECT_TRUE(listing.out.contains(QByteArray("\n") + name + " ")) << listing.out.toStdString();
    const auto scan = cli({"scan", "Texty", "--layout", "linux"});
    EXPECT_NE(scan.exitCode, -1) << scan.err.toStdString();
}

TEST_F(CliUndoTest, TwoProcessesWritingAtOnceLoseNoBatch) {
    std::vector<fs::path> files;
    for (int i = 0; i < 8; ++i)
        files.push_back(builder.file("Library/Caches/w" + std::to_string(i), 5));
    for (int round = 0; round < 4; ++round) {
        auto a = start(trashArgs({files[size_t(2 * round)]}));
        auto b = start(trashArgs({files[size_t(2 * round + 1)]}));
        EXPECT_EQ(finish(*a).exitCode, 0);
        EXPECT_EQ(finish(*b).exitCode, 0);
    }
    const auto listed = cli({"undo", "--list"}).out;
    EXPECT_EQ(listed.count(" 1 item\n"), 8) << listed.toStdString();
    for (const auto &file : files)
        EXPECT_TRUE(listed.contains(QByteArray::fromStdString("  " + file.native() + "\n")));
}

// A move or an undo whose journal write fails did its work but cannot be
// undone (or is still listed) by another run: not a success for a script.
TEST_F(CliUndoTest, AJournalThatCannotBeWrittenFailsTrashAndUndoWithALine) {
    const auto first = builder.file("Library/Caches/j1", 5);
    const auto second = builder.file("Library/Caches/j2", 5);
    // Nothing can be locked where a folder stands at the lock's place.
    const fs::path blocker = journalFolder() / "journal.writer.lock";
    fs::create_directories(blocker);
    const auto trashed = cli(trashArgs({first}));
    EXPECT_EQ(trashed.exitCode, 1);
    EXPECT_TRUE(trashed.out.startsWith("Moved 1 item to the Trash.")) << trashed.out.toStdString();
    EXPECT_TRUE(trashed.err.contains("brushwick-cli: the undo journal could not be written"))
        << trashed.err.toStdString();
    EXPECT_FALSE(fs::exists(first));

    fs::remove(blocker);
    ASSERT_EQ(cli(trashArgs({second})).exitCode, 0);
    fs::remove(blocker);
    fs::create_directories(blocker);
    const auto undone = cli({"undo", "--yes"});
    EXPECT_EQ(undone.exitCode, 1);
    EXPECT_TRUE(undone.out.startsWith("Put back 1 item from the Trash.")) << undone.out.toStdString();
    EXPECT_TRUE(undone.err.contains("brushwick-cli: the undo journal could not be updated"))
        << undone.err.toStdString();
    EXPECT_TRUE(fs::exists(second));
}

struct SignalCase {
    int signal;
    int exitCode;
};

class CliInterruptTest : public CliUndoTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CliInterruptTest, ASignalMidBatchPutsEverythingBack) {
    const auto files = manyFiles(4000);
    const auto before = libraryChecksum();
    auto process = start(trashArgs(files));
    ASSERT_TRUE(firstItemsLanded());
    ASSERT_EQ(::kill(pid_t(process->processId()), GetParam().signal), 0);
    if (GetParam().signal == SIGINT)
        ::kill(pid_t(process->processId()), SIGINT); // a second Ctrl-C is ignored
    const auto run = finish(*process);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(" already moved to the Trash\n")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("brushwick-cli: interrupted; put back the ")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(libraryChecksum(), before);
    EXPECT_TRUE(trashIsEmpty());
    EXPECT_FALSE(journalHasInProgressRecord());
    EXPECT_EQ(cli({"undo", "--yes"}).err, "brushwick-cli: nothing to undo\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, CliInterruptTest,
                         ::testing::Values(SignalCase{SIGINT, 130}, SignalCase{SIGTERM, 143}, SignalCase{SIGHUP, 129}),
                         [](const ::testing::TestParamInfo<SignalCase> &info) {
                             return std::string("SIG") + sigabbrev_np(info.param.signal);
                         });

TEST_F(CliUndoTest, AnUndoInterruptedMidWayKeepsTheBatch) {
    const auto files = manyFiles(4000);
    ASSERT_EQ(cli(trashArgs(files)).exitCode, 0);
    const auto trashed = libraryChecksum();
    auto process = start({"undo", "--yes"});
    ASSERT_TRUE(fixtures::waitUntil([&] { return fs::exists(files.front()) || fs::exists(files.back()); }));
    ASSERT_EQ(::kill(pid_t(process->processId()), SIGINT), 0);
    const auto run = finish(*process);
    EXPECT_EQ(run.exitCode, 130) << run.err.toStdString();
    EXPECT_EQ(libraryChecksum(), trashed);
    // The batch is still whole in the journal: a later undo brings all of it back.
    const auto again = cli({"undo", "--yes"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, "Put back 4000 items from the Trash.\n");
    for (const auto &file : files)
        ASSERT_TRUE(fs::exists(file)) << file;
}

TEST_F(CliUndoTest, ABatchKilledMidWayIsPutBackByTheNextRun) {
    const auto files = manyFiles(4000);
    const auto before = libraryChecksum();
    killMidBatch(files);
    // A write cut short by the kill leaves a torn last line.
    for (const auto &entry : fs::directory_iterator(journalFolder())) {
        if (entry.path().filename().native().starts_with("in-progress-"))
            std::ofstream(entry.path(), std::ios::app) << "{\"original\":\"L2hvbWU";
    }

    const auto run = cli({"stats"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.startsWith("brushwick-cli: Put back ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(" from a move to the Trash that was cut short.\n")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1);
    EXPECT_TRUE(run.out.startsWith("Scans: "));
    EXPECT_EQ(libraryChecksum(), before);
    EXPECT_TRUE(trashIsEmpty());
    EXPECT_FALSE(journalHasInProgressRecord());
    EXPECT_TRUE(cli({"stats"}).err.isEmpty()); // told once
}

TEST_F(CliUndoTest, ABatchKilledMidWayIsPutBackByTheNextViewModel) {
    const auto files = manyFiles(4000);
    const auto before = libraryChecksum();
    killMidBatch(files);
    app::MainViewModel vm(locations());
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm.trash().isBusy(); }));
    ASSERT_TRUE(vm.trash().recoveryNotice());
    EXPECT_TRUE(vm.trash().recoveryNotice()->endsWith(QStringLiteral(" from a move to the Trash that was cut short.")));
    EXPECT_EQ(libraryChecksum(), before);
    EXPECT_TRUE(trashIsEmpty());
    EXPECT_FALSE(journalHasInProgressRecord());
}

} // namespace

// Output that does not reach its reader is a failure, never a quiet success.
TEST_F(CliTest, AnOutputThatCannotBeWrittenExitsOne) {
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "needs /dev/full";
    for (const QStringList &args : {QStringList{"leftovers", "--csv"}, QStringList{"scan", "Foo Writer", "--json"}}) {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(cliPath(), args);
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 1) << args.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains("could not write the output"))
            << args.join(' ').toStdString();
    }
}

// A leftover folder and the leftover file inside it are both listed, but the
// total counts the file's bytes once.
TEST_F(CliTest, LeftoverTotalsCountNestedItemsOnce) {
    builder.file("Library/Application Support/com.gone.tool.data/com.gone.tool.db", 4000);
    const auto run = cli({"leftovers"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The folder is listed; what it holds goes with it and is not listed again.
    EXPECT_TRUE(run.out.contains("com.gone.tool.data\n")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("com.gone.tool.data/com.gone.tool.db")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Total: 2 items, 4 KB")) << run.out.toStdString();
}

// A file name is bytes anyone could choose: on a terminal its control
// characters show as escapes and cannot steer the terminal; a pipe gets the
// exact bytes for scripts.
TEST_F(CliTest, ControlCharactersReachATerminalOnlyAsEscapes) {
    builder.file("Library/Caches/com.example.foo.\x1b]0;owned\x07\nfake", 10);
    const QStringList args = {QStringLiteral("--layout"), QStringLiteral("macos"), QStringLiteral("scan"),
                              QStringLiteral("Foo Writer")};
    const CliRun piped = cli(args);
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_TRUE(piped.out.contains("com.example.foo.\x1b]0;owned\x07\nfake"));

    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "no script(1) to give the program a terminal (Debian bsdutils)";
    QString command = cliPath();
    for (const auto &arg : args)
        command += QStringLiteral(" '%1'").arg(arg);
    const CliRun onTerminal = runProgram(QStringLiteral("script"), {QStringLiteral("-qec"), command, "/dev/null"});
    ASSERT_EQ(onTerminal.exitCode, 0) << onTerminal.err.toStdString();
    EXPECT_TRUE(onTerminal.out.contains("com.example.foo.\\x1b]0;owned\\x07\\nfake")) << onTerminal.out.toStdString();
    // The progress line's own "erase the line" is the only escape sent.
    const QByteArray sent = QByteArray(onTerminal.out).replace("\x1b[K", "");
    EXPECT_FALSE(sent.contains('\x1b')) << sent.toStdString();
    EXPECT_FALSE(sent.contains('\x07'));
}
