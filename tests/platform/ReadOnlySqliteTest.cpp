// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's SQLite database, read without changing it or holding
// its owner up, by any user who may read the file.
#include "platform/ReadOnlySqlite.h"
#include "tests/support/PackageFamilySystem.h"
#include "tests/support/TestHome.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Every file of a folder with its bytes' hash and its modification time.
// The WAL's shared-memory index is SQLite's bookkeeping, which every
// reader of a WAL database marks (as rpm -q does): only its size counts.
std::map<std::string, std::pair<QByteArray, std::int64_t>> snapshot(const fs::path &folder) {
    std::map<std::string, std::pair<QByteArray, std::int64_t>> files;
    for (const auto &entry : fs::directory_iterator(folder)) {
        QFile file(QString::fromStdString(entry.path().native()));
        file.open(QIODevice::ReadOnly);
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        const std::string name = entry.path().filename().native();
        files[name] = name.ends_with("-shm")
                          ? std::pair{QByteArray(), std::int64_t(info.st_size)}
                          : std::pair{QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256),
                                      std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }
    return files;
}

// An rpm database written by rpm: two packages.
fs::path makeRpmDatabase(const fs::path &root) {
    fixtures::LinuxSystem sys{root};
    fixtures::PackageFamilySystem rpm{sys, fixtures::PackageManager::dnf};
    const std::string failed = rpm.install({{"one", "1.0-1", {"/usr/bin/one"}}, {"two", "2.0-1", {"/usr/bin/two"}}});
    EXPECT_TRUE(failed.empty()) << failed;
    return sys.sys("/var/lib/rpm");
}

qsizetype countPackages(const fs::path &database) {
    const platform::ReadOnlySqlite reader(database);
    qsizetype count = -1;
    reader.select(QStringLiteral("SELECT count(*) FROM Packages"), {}, 1, [&](const QSqlQuery &row) {
        count = row.value(0).toLongLong();
        return true;
    });
    return count;
}

class ReadOnlySqliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(fixtures::PackageManager::dnf))
            GTEST_SKIP() << *why;
    }
    fixtures::TempDir tmp;
};

} // namespace

TEST_F(ReadOnlySqliteTest, ReadingChangesNothingBesideTheDatabase) {
    const fs::path folder = makeRpmDatabase(tmp.path());
    const auto before = snapshot(folder);
    EXPECT_EQ(countPackages(folder / "rpmdb.sqlite"), 2);
    {
        const platform::ReadOnlySqlite reader(folder / "rpmdb.sqlite");
        EXPECT_TRUE(reader.hasTable(QStringLiteral("Packages")));
        EXPECT_FALSE(reader.hasTable(QStringLiteral("NoSuchTable")));
        // A statement that fails is a failure, not an empty answer.
        EXPECT_FALSE(reader.select(QStringLiteral("SELECT nothing FROM NoSuchTable"), {}, 10,
                                   [](const QSqlQuery &) { return true; }));
        int rows = 0;
        EXPECT_TRUE(reader.select(QStringLiteral("SELECT hnum FROM Packages WHERE hnum >= ?"), {0}, 1,
                                  [&](const QSqlQuery &) { return ++rows > 0; }));
        EXPECT_EQ(rows, 1); // the row cap holds
    }
    EXPECT_EQ(snapshot(folder), before);
}

TEST_F(ReadOnlySqliteTest, AWriterMidTransactionIsNeitherBlockedNorSeen) {
    const fs::path file = makeRpmDatabase(tmp.path()) / "rpmdb.sqlite";
    {
        auto writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(QString::fromStdString(file.native()));
        ASSERT_TRUE(writer.open());
        QSqlQuery query(writer);
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO Packages (blob) VALUES (x'00')")));
        EXPECT_EQ(countPackages(file), 2);
        EXPECT_TRUE(query.exec(QStringLiteral("COMMIT")));
        EXPECT_EQ(countPackages(file), 3);
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

TEST_F(ReadOnlySqliteTest, WhatIsNoDatabaseIsNotOpened) {
    std::ofstream(tmp.path() / "garbage.sqlite") << "this is no database at all, just text";
    fs::create_directory(tmp.path() / "folder.sqlite");
    for (const char *name : {"missing.sqlite", "garbage.sqlite", "folder.sqlite"}) {
        const platform::ReadOnlySqlite reader(tmp.path() / name);
        EXPECT_FALSE(reader.isOpen()) << name;
        EXPECT_FALSE(reader.hasTable(QStringLiteral("Packages")));
    }
    EXPECT_FALSE(fs::exists(tmp.path() / "missing.sqlite")); // never created
}

// rpm's database belongs to root; any user may read it, and does here:
// as rpm left it, and with its WAL files gone (as a last close leaves a
// WAL database), which a reader that may not write the folder cannot make.
TEST_F(ReadOnlySqliteTest, AUserWhoMayOnlyReadTheFilesReadsTheDatabase) {
    fixtures::runAsUnprivilegedUser(
        [](const fs::path &fixture) {
            makeRpmDatabase(fixture / "open");
            const fs::path closed = makeRpmDatabase(fixture / "closed");
            for (const char *name : {"rpmdb.sqlite-wal", "rpmdb.sqlite-shm"})
                fs::remove(closed / name);
            for (const auto &entry : fs::recursive_directory_iterator(fixture))
                fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644));
        },
        [](const fs::path &fixture) {
            for (const char *system : {"open", "closed"}) {
                const fs::path folder = fixture / system / "var/lib/rpm";
                const auto before = snapshot(folder);
                EXPECT_EQ(countPackages(folder / "rpmdb.sqlite"), 2) << system;
                EXPECT_EQ(snapshot(folder), before) << system;
            }
        });
}
