// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue, the leftover scan and the uninstaller's checks over each
// package manager's real database: dpkg, rpm (with dnf's, dnf5's or
// zypper's history) and pacman, made by their own tools.
#include "engine/Exclusions.h"
#include "engine/HomeLayout.h"
#include "engine/linux/LinuxAppFacts.h"
#include "engine/linux/LinuxCatalogue.h"
#include "engine/linux/LinuxLeftoverScan.h"
#include "engine/linux/PackageDatabase.h"
#include "engine/linux/RemovedPackages.h"
#include "tests/support/PackageFamilySystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace engine;
using fixtures::PackageManager;

namespace {

const AppInfo *find(const std::vector<AppInfo> &apps, const QString &identifier) {
    for (const auto &app : apps) {
        if (app.appId == identifier)
            return &app;
    }
    return nullptr;
}

class PackageFamilies : public ::testing::TestWithParam<PackageManager> {
protected:
    void SetUp() override {
        if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(GetParam()))
            GTEST_SKIP() << *why;
    }
    void install(const std::vector<fixtures::FamilyPackage> &list) {
        const std::string failed = packages.install(list);
        ASSERT_TRUE(failed.empty()) << failed;
    }

    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    fixtures::PackageFamilySystem packages{sys, GetParam()};
};

} // namespace

TEST_P(PackageFamilies, TheCatalogueNamesEachAppsPackageAndVersion) {
    sys.systemEntry("org.example.Demo.desktop", "Type=Application\nName=Demo Editor\nExec=demo-editor %F\n");
    sys.systemEntry("kde/viewer.desktop", "Type=Application\nName=Viewer\nExec=viewer\n");
    sys.systemEntry("unowned.desktop", "Type=Application\nName=Unowned\nExec=unowned\n");
    install({{"demo-editor", "2:1.2-3", {"/usr/share/applications/org.example.Demo.desktop", "/usr/bin/demo-editor"}},
             {"viewer", "0.9-1", {"/usr/share/applications/kde/viewer.desktop", "/usr/bin/viewer"}},
             {"libother", "5.0-2", {"/usr/lib/libother.so.5"}}});

    const auto database = openPackageDatabase(sys.roots().system);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->family(), fixtures::PackageFamilySystem::familyOf(GetParam()));
    EXPECT_EQ(database->installed(), (std::set<std::string>{"demo-editor", "libother", "viewer"}));

    const auto catalogue = loadLinuxCatalogue(sys.roots(), {.icons = false});
    const std::map<QString, std::pair<std::string, QString>> expected = {
        {"org.example.Demo", {"demo-editor", "1.2-3"}}, {"kde-viewer", {"viewer", "0.9-1"}}, {"unowned", {"", ""}}};
    for (const auto &[id, package] : expected) {
        const auto *app = find(catalogue.apps, id);
        ASSERT_TRUE(app) << id.toStdString();
        EXPECT_EQ(linuxFacts(*app)->packageName, package.first) << id.toStdString();
        EXPECT_EQ(app->version.value_or(QString()), package.second) << id.toStdString();
        EXPECT_EQ(app->origin, package.first.empty() ? AppOrigin::systemEntry : AppOrigin::package);
    }
}

TEST_P(PackageFamilies, RemovedPackagesAreLeftoverEvidenceWithTheirDates) {
    const fs::path home = sys.home();
    install({{"featherpad", "1.3.5-1", {"/usr/share/applications/org.featherpad.FeatherPad.desktop", "/usr/bin/fpad"}},
             {"gimp", "2.10.34-1", {"/usr/bin/gimp"}}});
    const QDate removedOn(2026, 12, 10);
    const std::string removed = packages.remove("featherpad", removedOn);
    ASSERT_TRUE(removed.empty()) << removed;
    // Known from the history only; and a removal undone by an install since.
    ASSERT_TRUE(packages.recordRemoval("galculator", QDate(2026, 11, 2)).empty());
    ASSERT_TRUE(packages.recordRemoval("gimp", QDate(2026, 10, 1)).empty());
    for (const char *path : {".config/featherpad/x", ".config/galculator/x", ".config/gimp/x", ".config/other/x"})
        sys.file(home / path);

    const auto locations = sys.locations();
    const ExclusionMatcher none{QSet<QString>{}};
    const auto results = runLinuxLeftoverScan(ScanContext{locations, none, {}, {}});
    std::set<std::string> found;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            if (item.match == MatchReason::removedPackage)
                found.insert(item.path.substr(home.native().size() + 1));
        }
    }
    EXPECT_EQ(found, (std::set<std::string>{".config/featherpad", ".config/galculator"}));

    const auto notes = leftoverResultNotes(locations, results);
    ASSERT_EQ(notes.size(), 1);
    // pacman logs its removal with its own clock.
    const QDate featherpadDate = GetParam() == PackageManager::pacman ? QDate::currentDate() : removedOn;
    for (const QString &part : {QStringLiteral("featherpad (removed on %1)").arg(featherpadDate.toString(Qt::ISODate)),
                                QStringLiteral("galculator (removed on 2026-11-02)")})
        EXPECT_TRUE(notes[0].contains(part)) << part.toStdString() << " in " << notes[0].toStdString();
    EXPECT_FALSE(notes[0].contains(QStringLiteral("gimp")));
}

TEST_P(PackageFamilies, TheSystemsOwnListAndTheRunningSystemProtectPackages) {
    packages.runningKernel("6.6.1-test");
    install({{"held-tool", "1.0-1", {"/usr/bin/held-tool"}},
             {"kernel-core", "6.6.1-1", {"/usr/lib/modules/6.6.1-test/vmlinuz"}},
             {"old-kernel", "6.5.0-1", {"/usr/lib/modules/6.5.0-old/vmlinuz"}},
             {"systemd", "255-1", {"/usr/lib/systemd/systemd", "/usr/bin/systemctl"}},
             {"plain", "1.0-1", {"/usr/bin/plain"}}});
    packages.protect("held-tool");
    const bool dpkg = GetParam() == PackageManager::dpkg;
    const std::string held = dpkg                                   ? "priority required"
                             : GetParam() == PackageManager::pacman ? "HoldPkg in /etc/pacman.conf"
                                                                    : "protected by dnf";
    // dpkg's own fields decide for a Debian system, as they always did.
    const std::map<std::string, std::string> expected = {
        {"held-tool", held}, {"kernel-core", dpkg ? "" : "holds the running kernel (6.6.1-test)"},
        {"old-kernel", ""},  {"systemd", dpkg ? "" : "holds systemd"},
        {"plain", ""},       {"not-installed", ""},
    };
    const auto locations = sys.locations();
    for (const auto &[package, reason] : expected) {
        const auto why = packageProtection(locations, package);
        if (reason.empty()) {
            EXPECT_FALSE(why) << package << ": " << why->toStdString();
        } else {
            ASSERT_TRUE(why) << package;
            EXPECT_TRUE(why->contains(QString::fromStdString(reason))) << package << ": " << why->toStdString();
            EXPECT_TRUE(why->startsWith(QString::fromStdString(package))) << why->toStdString();
        }
    }
}

TEST_P(PackageFamilies, PackagesAreNamedAndReinstalledAsTheSystemDoes) {
    const std::map<PackageManager, std::pair<QString, QString>> expected = {
        {PackageManager::dpkg, {"package", "sudo apt install demo"}},
        {PackageManager::dnf, {"RPM package", "sudo dnf install demo"}},
        {PackageManager::dnf5, {"RPM package", "sudo dnf install demo"}},
        {PackageManager::zypper, {"RPM package", "sudo zypper install demo"}},
        {PackageManager::pacman, {"pacman package", "sudo pacman -S demo"}},
    };
    install({{"demo", "1.0-1", {"/usr/bin/demo"}}});
    const auto words = packageManagerWords(sys.locations(), QStringLiteral("demo"));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->kind, expected.at(GetParam()).first);
    EXPECT_EQ(words->reinstall, expected.at(GetParam()).second);
    // Sentences naming the kind are worded per family, not from the kind's English word.
    using Family = PackageManagerWords::Family;
    const Family family = GetParam() == PackageManager::dpkg     ? Family::dpkg
                          : GetParam() == PackageManager::pacman ? Family::pacman
                                                                 : Family::rpm;
    EXPECT_EQ(words->family, family);
}

INSTANTIATE_TEST_SUITE_P(Managers, PackageFamilies,
                         ::testing::Values(PackageManager::dpkg, PackageManager::dnf, PackageManager::dnf5,
                                           PackageManager::zypper, PackageManager::pacman),
                         [](const auto &info) { return fixtures::PackageFamilySystem::nameOf(info.param); });

// A Debian with the rpm tool has an rpm database of its own: the manager
// that owns more of /usr/bin is the system's.
TEST(PackageDatabaseChoice, RpmBesideDpkgCountsTheProgramsEachOwns) {
    if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(PackageManager::dnf))
        GTEST_SKIP() << *why;
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    {
        fixtures::PackageFamilySystem rpm{sys, PackageManager::dnf};
        ASSERT_TRUE(rpm.install({{"alien-tool", "1.0-1", {"/usr/bin/alien-tool"}}}).empty());
    }
    fixtures::PackageFamilySystem dpkg{sys, PackageManager::dpkg};
    sys.dpkgPackage("coreutils", "9.1-1", {"/usr/bin/ls", "/usr/bin/cp"});
    EXPECT_EQ(openPackageDatabase(sys.roots().system)->family(), PackageFamily::dpkg);

    fixtures::PackageFamilySystem rpm{sys, PackageManager::dnf};
    ASSERT_TRUE(rpm.install({{"more", "1.0-1", {"/usr/bin/a", "/usr/bin/b"}}}).empty());
    sys.dpkgPackage("coreutils", "9.1-1", {"/usr/bin/ls", "/usr/bin/cp"});
    EXPECT_EQ(openPackageDatabase(sys.roots().system)->family(), PackageFamily::rpm);

    // No database at all: no package facts, and nothing breaks.
    fs::remove_all(sys.sys("/var/lib/rpm"));
    fs::remove_all(sys.sys("/var/lib/dpkg"));
    EXPECT_FALSE(openPackageDatabase(sys.roots().system));
    EXPECT_FALSE(packageProtection(sys.locations(), "coreutils"));
}

namespace {

void writeFile(const fs::path &path, const std::string &bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// An SQLite file with `statements` run in it.
void writeSqlite(const fs::path &path, const QStringList &statements) {
    fs::create_directories(path.parent_path());
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(QString::fromStdString(path.native()));
        ASSERT_TRUE(db.open());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
}

struct DamageCase {
    const char *name;
    PackageManager manager;
    std::function<void(fixtures::LinuxSystem &)> damage;
    friend void PrintTo(const DamageCase &c, std::ostream *os) { *os << c.name; }
};

class DamagedPackageFiles : public ::testing::TestWithParam<DamageCase> {};

} // namespace

// What a damaged or foreign file says is never taken for a package, a
// removal or a protection; the rest of the system is read as ever.
TEST_P(DamagedPackageFiles, AnswerNothingAndBreakNothing) {
    if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(GetParam().manager))
        GTEST_SKIP() << *why;
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    fixtures::PackageFamilySystem packages{sys, GetParam().manager};
    sys.systemEntry("org.example.Demo.desktop", "Type=Application\nName=Demo\nExec=demo\n");
    sys.file(sys.home() / ".config/demo/x");
    GetParam().damage(sys);

    const auto database = openPackageDatabase(sys.roots().system);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->family(), fixtures::PackageFamilySystem::familyOf(GetParam().manager));
    EXPECT_FALSE(database->installed().contains("demo"));
    EXPECT_TRUE(database->removals().empty());
    EXPECT_FALSE(packageProtection(sys.locations(), "demo"));
    const auto catalogue = loadLinuxCatalogue(sys.roots(), {.icons = false});
    const auto *app = find(catalogue.apps, QStringLiteral("org.example.Demo"));
    ASSERT_TRUE(app);
    EXPECT_EQ(app->origin, AppOrigin::systemEntry);
    const ExclusionMatcher none{QSet<QString>{}};
    const auto locations = sys.locations();
    for (const auto &[category, items] : runLinuxLeftoverScan(ScanContext{locations, none, {}, {}})) {
        for (const auto &item : items)
            EXPECT_NE(item.match, MatchReason::removedPackage) << item.path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPackageFiles,
    ::testing::Values(
        DamageCase{"RpmDatabaseThatIsNoDatabase", PackageManager::dnf,
                   [](auto &sys) { writeFile(sys.sys("/var/lib/rpm/rpmdb.sqlite"), "not a database\n"); }},
        DamageCase{"RpmDatabaseOfGarbageHeaders", PackageManager::dnf,
                   [](auto &sys) {
                       writeSqlite(
                           sys.sys("/var/lib/rpm/rpmdb.sqlite"),
                           {"CREATE TABLE Packages (hnum INTEGER PRIMARY KEY AUTOINCREMENT, blob BLOB NOT NULL)",
                            "INSERT INTO Packages (blob) VALUES (x'0000000100000010'), (x''), "
                            "(x'ffffffffffffffff00000000'), (randomblob(4096))",
                            "CREATE TABLE Dirnames (key TEXT NOT NULL, hnum INTEGER NOT NULL, idx INTEGER)",
                            "INSERT INTO Dirnames VALUES ('/usr/share/applications/', 1, 0), "
                            "('/usr/share/applications/', 4, 0)"});
                   }},
        DamageCase{"RpmDnfHistoryThatIsNoDatabase", PackageManager::dnf,
                   [](auto &sys) {
                       writeFile(sys.sys("/var/lib/rpm/rpmdb.sqlite"), "");
                       writeFile(sys.sys("/var/lib/dnf/history.sqlite"), std::string(4096, '\xff'));
                   }},
        DamageCase{"RpmDnfHistoryOfAnotherSchema", PackageManager::dnf,
                   [](auto &sys) {
                       writeSqlite(sys.sys("/var/lib/dnf/history.sqlite"),
                                   {"CREATE TABLE trans (id INTEGER PRIMARY KEY, when_ TEXT)",
                                    "CREATE TABLE rpm (name TEXT)", "INSERT INTO rpm VALUES ('demo')"});
                       writeFile(sys.sys("/var/lib/rpm/rpmdb.sqlite"), "");
                   }},
        DamageCase{"RpmZypperHistoryOfJunk", PackageManager::zypper,
                   [](auto &sys) {
                       writeFile(sys.sys("/var/lib/rpm/rpmdb.sqlite"), "");
                       writeFile(sys.sys("/var/log/zypp/history"),
                                 "2026-13-01 10:00:00|remove |demo|1|x86_64|\n|remove |demo|\nremove|demo\n" +
                                     std::string(1000, '|') + "\n2026-01-01 10:00:00|remove |../demo|1|x|\n");
                   }},
        DamageCase{"PacmanEntriesWithoutNames", PackageManager::pacman,
                   [](auto &sys) {
                       const fs::path local = sys.sys("/var/lib/pacman/local");
                       writeFile(local / "demo-1.0-1/desc", "%VERSION%\n1.0-1\n\n%NAME%\n\n");
                       writeFile(local / "demo-1.0-1/files",
                                 "%FILES%\nusr/share/applications/org.example.Demo.desktop\n");
                       writeFile(local / "other-1.0-1/desc", std::string("\0\0%NAME%\0", 10));
                       fs::create_directories(local / "empty-1.0-1");
                       writeFile(local / "ALPM_DB_VERSION", "9\n");
                   }},
        DamageCase{"PacmanLogOfJunk", PackageManager::pacman,
                   [](auto &sys) {
                       fs::create_directories(sys.sys("/var/lib/pacman/local"));
                       writeFile(sys.sys("/var/log/pacman.log"),
                                 "[2026-01-01T10:00:00+0000] [ALPM] removed demo\n[2026-01-01] [ALPM] removed\n"
                                 "[ALPM] removed demo (1-1)\n[2026-01-01T10:00:00+0000] [ALPM] removed /demo (1-1)\n" +
                                     std::string(3000, '['));
                   }}),
    [](const auto &info) { return std::string(info.param.name); });

// Without rpm's own indexes every header is read, and a header that does not
// parse is passed over.
TEST(RpmDatabaseWithoutIndexes, EveryHeaderIsRead) {
    if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(PackageManager::dnf))
        GTEST_SKIP() << *why;
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys{tmp.path()};
    fixtures::PackageFamilySystem rpm{sys, PackageManager::dnf};
    sys.systemEntry("org.example.Demo.desktop", "Type=Application\nName=Demo\nExec=demo\n");
    ASSERT_TRUE(rpm.install({{"demo", "3.1-2", {"/usr/share/applications/org.example.Demo.desktop"}}}).empty());
    writeSqlite(sys.sys("/var/lib/rpm/rpmdb.sqlite"),
                {"DROP TABLE Dirnames", "DROP TABLE Name", "INSERT INTO Packages (blob) VALUES (x'00000001')"});
    const auto database = openPackageDatabase(sys.roots().system);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->installed(), std::set<std::string>{"demo"});
    const auto owners = database->owners("/usr/share/applications/");
    EXPECT_EQ(owners.packageOfPath.at("/usr/share/applications/org.example.Demo.desktop"), "demo");
    EXPECT_EQ(owners.versionOf.at("demo"), "3.1-2");
}
