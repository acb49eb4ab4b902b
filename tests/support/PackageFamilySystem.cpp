// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PackageFamilySystem.h"

#include <QDateTime>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace fixtures {

namespace fs = std::filesystem;

namespace {

// Gives a test a working package manager of one family under the test system's root, with packages
// really installed and removals written into the history that manager keeps. install() puts
// packages in through the family's own tools, or through LinuxSystem for dpkg, and remembers them
// in installed_. remove() looks a package up there, takes it out again and, except for pacman,
// hands over to recordRemoval() for the dated history entry. Steps that can fail return a message,
// and an empty string means success. Construct the object before anything else, as it lays out the
// folders and settings the later calls build on.
const char *const kRpmbuild = "/usr/bin/rpmbuild";
const char *const kRpm = "/usr/bin/rpm";
const char *const kPacman = "/usr/bin/pacman";
const char *const kBsdtar = "/usr/bin/bsdtar";

// Makes missing parent folders first, so callers can name a file anywhere under the root. Without
// `append` the old text is replaced; log and settings entries pass true to keep what is already
// there.
void write(const fs::path &path, const std::string &text, bool append = false) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) << text;
}

// A file that does not exist reads as empty text, which lets recordRemoval() extend an apt log
// that has not been started yet.
std::string readAll(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `exit` stays -1 unless the program ended by itself, so comparing it with 0 covers a failed
// start, a timeout and a crash as well as an error code.
struct Run {
    int exit = -1;
    std::string output;
};

// Blocks until the program ends, for at most 120000 ms once it has started. The error channel is
// merged into the output, so the text a caller returns holds the tool's own complaint.
Run run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return {-1, "could not run " + program.toStdString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

// "2:1.2-3" -> epoch "2", version "1.2", release "3".
struct Evr {
    std::string epoch, version, release;
};
// The epoch ends at the first colon and the release starts after the last dash, so "1.2-rc-3"
// gives version "1.2-rc" and release "3". With no dash the release is "1", because rpm and pacman
// both need one: "1.2" is built as 1.2-1. An absent epoch stays empty, and callers decide whether
// to leave it out or write 0.
Evr splitVersion(std::string text) {
    Evr evr;
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        evr.epoch = text.substr(0, colon);
        text.erase(0, colon + 1);
    }
    const size_t dash = text.rfind('-');
    evr.version = dash == std::string::npos ? text : text.substr(0, dash);
    evr.release = dash == std::string::npos ? "1" : text.substr(dash + 1);
    return evr;
}

// Decides which files are made executable. The match is on these two folders alone, so a file in
// /usr/sbin counts as plain.
bool isProgram(const std::string &path) {
    return path.starts_with("/usr/bin/") || path.starts_with("/bin/");
}

// Midday of `date`, so that the day is the same in any time zone a test runs in.
qint64 middayOf(QDate date) {
    return QDateTime(date, QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

// Qt keeps database connections in one table for the whole process, keyed by name, and adding a
// name twice replaces the earlier connection. The counter gives each writer its own name, and
// being atomic it does so across threads too.
QString uniqueConnection() {
    static std::atomic<int> next{0};
    return QStringLiteral("brushwick-fixture-%1").arg(next++);
}

// dnf's history database, with the tables and columns dnf creates (dnf 4's
// libdnf schema 1.2, or dnf5's 1.1), for what these tests record.
class DnfHistoryWriter {
public:
    // Whether the file exists has to be asked before open(), since SQLite creates it on opening.
    // Only a new file gets the schema; a later writer on the same file adds to the rows already
    // there.
    DnfHistoryWriter(const fs::path &file, bool dnf5) : dnf5_(dnf5), name_(uniqueConnection()) {
        const bool fresh = !fs::exists(file);
        fs::create_directories(file.parent_path());
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(QString::fromStdString(file.native()));
        db.open();
        if (fresh)
            exec(dnf5 ? kDnf5Schema : kDnf4Schema);
    }
    ~DnfHistoryWriter() {
        // The handle here is a temporary that is gone by the end of the line. removeDatabase()
        // needs that: Qt warns and leaves queries unusable if a handle to the connection is still
        // alive.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }

    // One transaction of one package: install (true) or removal.
    void record(const std::string &name, const std::string &version, bool install, qint64 when) {
        // The values below are pasted into the SQL text, and exec() splits that text at
        // semicolons, so a name or version must hold neither a quote nor a semicolon.
        const Evr evr = splitVersion(version);
        const QString package = QString::fromStdString(name);
        // %1 fills both dt_begin and dt_end, so the transaction starts and ends in the same
        // second. In the dnf5 form, state_id 2 is the 'Ok' row of trans_state.
        exec(dnf5_ ? QStringLiteral("INSERT INTO trans (dt_begin, dt_end, rpmdb_version_begin, releasever, user_id, "
                                    "description, comment, state_id) VALUES (%1, %1, '', '41', 0, '%2', '', 2)")
                         .arg(when)
                         .arg(install ? "dnf5 install" : "dnf5 remove")
                   : QStringLiteral("INSERT INTO trans (dt_begin, dt_end, rpmdb_version_begin, releasever, user_id, "
                                    "cmdline, state, comment) VALUES (%1, %1, '', '39', 0, '%2', 1, '')")
                         .arg(when)
                         .arg(install ? "dnf install" : "dnf remove"));
        // Has to be read before the next INSERT, because last_insert_rowid() gives the latest row
        // of the connection, whatever its table.
        const QString transaction = lastId();
        QString item;
        if (dnf5_) {
            // Both name columns are UNIQUE, so OR IGNORE makes a second transaction for the same
            // package, or a second noarch package, reuse the row instead of failing.
            exec(QStringLiteral("INSERT OR IGNORE INTO pkg_name (name) VALUES ('%1')").arg(package));
            exec(QStringLiteral("INSERT OR IGNORE INTO arch (name) VALUES ('noarch')"));
            // The lookup is by name alone. A removal therefore points at the item its install
            // made, and the version passed to record() counts only when the package has no rpm row
            // yet.
            item = select(QStringLiteral("SELECT rpm.item_id FROM rpm JOIN pkg_name ON pkg_name.id = rpm.name_id "
                                         "WHERE pkg_name.name = '%1'")
                              .arg(package));
            if (item.isEmpty()) {
                // In this schema an item is nothing but an id, so a row of defaults is enough. The
                // rpm row then takes that id and holds the details.
                exec(QStringLiteral("INSERT INTO item DEFAULT VALUES"));
                item = lastId();
                exec(QStringLiteral("INSERT INTO rpm (item_id, name_id, epoch, version, release, arch_id) VALUES "
                                    "(%1, (SELECT id FROM pkg_name WHERE name = '%2'), %3, '%4', '%5', "
                                    "(SELECT id FROM arch WHERE name = 'noarch'))")
                         .arg(item, package, QString::fromStdString(evr.epoch.empty() ? "0" : evr.epoch),
                              QString::fromStdString(evr.version), QString::fromStdString(evr.release)));
            }
            // The numbers are ids from the lookup tables in kDnf5Schema: action 1 'Install' or 5
            // 'Remove', reason 2 'User', state 2 'Ok'.
            exec(QStringLiteral("INSERT INTO trans_item (trans_id, item_id, repo_id, action_id, reason_id, state_id) "
                                "VALUES (%1, %2, NULL, %3, 2, 2)")
                     .arg(transaction, item, install ? "1" : "5"));
        } else {
            // The same reuse as for dnf5, but here the name and architecture sit in the rpm row
            // itself, so there are no name tables to fill first.
            item = select(QStringLiteral("SELECT item_id FROM rpm WHERE name = '%1'").arg(package));
            if (item.isEmpty()) {
                exec(QStringLiteral("INSERT INTO item (item_type) VALUES (1)"));
                item = lastId();
                exec(QStringLiteral("INSERT INTO rpm (item_id, name, epoch, version, release, arch) VALUES "
                                    "(%1, '%2', %3, '%4', '%5', 'noarch')")
                         .arg(item, package, QString::fromStdString(evr.epoch.empty() ? "0" : evr.epoch),
                              QString::fromStdString(evr.version), QString::fromStdString(evr.release)));
            }
            // libdnf: action 1 install, 8 remove; reason 2 user; state 1 done.
            exec(QStringLiteral("INSERT INTO trans_item (trans_id, item_id, repo_id, action, reason, state) "
                                "VALUES (%1, %2, NULL, %3, 2, 1)")
                     .arg(transaction, item, install ? "1" : "8"));
        }
    }

private:
    // SQLite's driver runs one statement per query, so a schema is cut at its semicolons and run
    // piece by piece. A failing statement is reported with qWarning and the rest still run;
    // nothing is returned to the caller.
    void exec(const QString &statements) {
        auto db = QSqlDatabase::database(name_);
        for (const QString &statement : statements.split(u';', Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery query(db);
            if (!query.exec(statement))
                qWarning("dnf history fixture: %s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
    }
    // Gives the first column of the first row as text. No row and a failed query both come back
    // empty, which record() takes as "no such item yet".
    QString select(const QString &statement) {
        QSqlQuery query(QSqlDatabase::database(name_));
        return query.exec(statement) && query.next() ? query.value(0).toString() : QString();
    }
    // Works because exec() and select() share the connection called name_; SQLite keeps the last
    // row id per connection, so another one would not see it.
    QString lastId() { return select(QStringLiteral("SELECT last_insert_rowid()")); }

    // The statements are parted by semicolons for exec(), so no literal inside them may contain
    // one. Column names must stay in step with the INSERTs in record(), which differ between the
    // two schemas: `cmdline` and `action` here, `description` and `action_id` for dnf5.
    static inline const QString kDnf4Schema = QStringLiteral(
        "CREATE TABLE trans (id INTEGER PRIMARY KEY AUTOINCREMENT, dt_begin INTEGER NOT NULL, dt_end INTEGER, "
        "rpmdb_version_begin TEXT, rpmdb_version_end TEXT, releasever TEXT NOT NULL, user_id INTEGER NOT NULL, "
        "cmdline TEXT, state INTEGER NOT NULL, comment TEXT NOT NULL DEFAULT '');"
        "CREATE TABLE repo (id INTEGER PRIMARY KEY, repoid TEXT NOT NULL);"
        "CREATE TABLE console_output (id INTEGER PRIMARY KEY, trans_id INTEGER REFERENCES trans(id), "
        "file_descriptor INTEGER NOT NULL, line TEXT NOT NULL);"
        "CREATE TABLE item (id INTEGER PRIMARY KEY, item_type INTEGER NOT NULL);"
        "CREATE TABLE trans_item (id INTEGER PRIMARY KEY AUTOINCREMENT, trans_id INTEGER REFERENCES trans(id), "
        "item_id INTEGER REFERENCES item(id), repo_id INTEGER REFERENCES repo(id), action INTEGER NOT NULL, "
        "reason INTEGER NOT NULL, state INTEGER NOT NULL);"
        "CREATE TABLE item_replaced_by (trans_item_id INTEGER REFERENCES trans_item(id), "
        "by_trans_item_id INTEGER REFERENCES trans_item(id), PRIMARY KEY (trans_item_id, by_trans_item_id));"
        "CREATE TABLE trans_with (id INTEGER PRIMARY KEY AUTOINCREMENT, trans_id INTEGER REFERENCES trans(id), "
        "item_id INTEGER REFERENCES item(id), CONSTRAINT trans_with_unique_trans_item UNIQUE (trans_id, item_id));"
        "CREATE TABLE rpm (item_id INTEGER UNIQUE NOT NULL, name TEXT NOT NULL, epoch INTEGER NOT NULL, "
        "version TEXT NOT NULL, release TEXT NOT NULL, arch TEXT NOT NULL, FOREIGN KEY(item_id) REFERENCES item(id), "
        "CONSTRAINT rpm_unique_nevra UNIQUE (name, epoch, version, release, arch));"
        "CREATE INDEX rpm_name ON rpm(name);"
        "CREATE INDEX trans_item_item_id ON trans_item(item_id);"
        "CREATE INDEX trans_item_trans_id ON trans_item(trans_id);"
        "CREATE TABLE config (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "INSERT INTO config VALUES ('version', '1.2')");
    // Here states, actions and reasons are rows of their own tables, and trans and trans_item
    // refer to them by id. Changing a number in these lists changes the meaning of the ids
    // record() writes.
    static inline const QString kDnf5Schema = QStringLiteral(
        "CREATE TABLE trans_state (id INTEGER, name TEXT, PRIMARY KEY(id));"
        "INSERT INTO trans_state VALUES (1, 'Started'), (2, 'Ok'), (3, 'Error');"
        "CREATE TABLE trans (id INTEGER, dt_begin INTEGER NOT NULL, dt_end INTEGER, rpmdb_version_begin TEXT, "
        "rpmdb_version_end TEXT, releasever TEXT NOT NULL, user_id INTEGER NOT NULL, description TEXT, comment TEXT, "
        "state_id INTEGER, PRIMARY KEY(id AUTOINCREMENT), FOREIGN KEY(state_id) REFERENCES trans_state(id));"
        "CREATE TABLE repo (id INTEGER, repoid TEXT NOT NULL, PRIMARY KEY(id));"
        "CREATE TABLE pkg_name (id INTEGER, name TEXT NOT NULL UNIQUE, PRIMARY KEY(id));"
        "CREATE TABLE arch (id INTEGER, name TEXT NOT NULL UNIQUE, PRIMARY KEY(id));"
        "CREATE TABLE item (id INTEGER, PRIMARY KEY(id));"
        "CREATE TABLE trans_item_action (id INTEGER, name TEXT, PRIMARY KEY(id));"
        "INSERT INTO trans_item_action VALUES (1, 'Install'), (2, 'Upgrade'), (3, 'Downgrade'), (4, 'Reinstall'), "
        "(5, 'Remove'), (6, 'Replaced'), (7, 'Reason Change');"
        "CREATE TABLE trans_item_reason (id INTEGER, name TEXT, PRIMARY KEY(id));"
        "INSERT INTO trans_item_reason VALUES (0, 'None'), (1, 'Dependency'), (2, 'User'), (3, 'Clean'), "
        "(4, 'Weak Dependency'), (5, 'Group'), (6, 'External User');"
        "CREATE TABLE trans_item_state (id INTEGER, name TEXT, PRIMARY KEY(id));"
        "INSERT INTO trans_item_state VALUES (1, 'Started'), (2, 'Ok'), (3, 'Error');"
        "CREATE TABLE trans_item (id INTEGER, trans_id INTEGER, item_id INTEGER, repo_id INTEGER, "
        "action_id INTEGER NOT NULL, reason_id INTEGER NOT NULL, state_id INTEGER NOT NULL, "
        "PRIMARY KEY(id AUTOINCREMENT), FOREIGN KEY(trans_id) REFERENCES trans(id), "
        "FOREIGN KEY(item_id) REFERENCES item(id), FOREIGN KEY(repo_id) REFERENCES repo(id), "
        "FOREIGN KEY(action_id) REFERENCES trans_item_action(id), "
        "FOREIGN KEY(reason_id) REFERENCES trans_item_reason(id), "
        "FOREIGN KEY(state_id) REFERENCES trans_item_state(id));"
        "CREATE TABLE rpm (item_id INTEGER NOT NULL UNIQUE, name_id INTEGER NOT NULL, epoch INTEGER NOT NULL, "
        "version TEXT NOT NULL, release TEXT NOT NULL, arch_id INTEGER NOT NULL, "
        "FOREIGN KEY(item_id) REFERENCES item(id), FOREIGN KEY(name_id) REFERENCES pkg_name(id), "
        "FOREIGN KEY(arch_id) REFERENCES arch(id), "
        "CONSTRAINT rpm_unique_nevra UNIQUE (name_id, epoch, version, release, arch_id));"
        "CREATE TABLE config (key TEXT, value TEXT NOT NULL, PRIMARY KEY(key));"
        "INSERT INTO config VALUES ('version', '1.1');"
        "CREATE INDEX pkg_name_name ON pkg_name(name);"
        "CREATE INDEX trans_item_trans_id ON trans_item(trans_id);"
        "CREATE INDEX trans_item_item_id ON trans_item(item_id)");

    bool dnf5_;
    QString name_;
};

} // namespace

PackageFamilySystem::PackageFamilySystem(LinuxSystem &system, PackageManager which) : sys(system), manager(which) {
    const fs::path root = sys.root();
    switch (manager) {
    // Returns at once instead of breaking out, because the code after the switch deletes the dpkg
    // database that this manager needs.
    case PackageManager::dpkg:
        sys.executable(sys.sys("/usr/bin/apt"));
        return;
    case PackageManager::dnf:
        sys.executable(sys.sys("/usr/bin/dnf"));
        break;
    case PackageManager::dnf5:
        sys.executable(sys.sys("/usr/bin/dnf5"));
        break;
    case PackageManager::zypper:
        sys.executable(sys.sys("/usr/bin/zypper"));
        // Starts the log with a comment line; install() and recordRemoval() append their entries
        // beneath it.
        write(sys.sys("/var/log/zypp/history"), "# 2026-01-01 00:00:00 zypper history\n");
        break;
    case PackageManager::pacman:
        sys.executable(sys.sys("/usr/bin/pacman"));
        fs::create_directories(sys.sys("/var/lib/pacman"));
        fs::create_directories(sys.sys("/var/log")); // pacman logs only into a folder that exists
        // Packages built here are unsigned, so signature checks are turned off for them to
        // install. [options] has to stay the last section, since protect() appends its HoldPkg
        // lines to the end of the file.
        write(sys.sys("/etc/pacman.conf"), "[options]\nArchitecture = auto\nSigLevel = Never\n"
                                           "LocalFileSigLevel = Never\n");
        break;
    }
    // The system's own manager only: LinuxSystem starts with an empty dpkg.
    fs::remove_all(sys.sys("/var/lib/dpkg"));
    // rpm() passes this folder as --dbpath. pacman has its own database folder, made above.
    if (manager != PackageManager::pacman)
        fs::create_directories(sys.sys("/var/lib/rpm"));
}

// dnf, dnf5 and zypper all fall to the default: they are different front ends over the same rpm
// database.
engine::PackageFamily PackageFamilySystem::familyOf(PackageManager manager) {
    switch (manager) {
    case PackageManager::dpkg:
        return engine::PackageFamily::dpkg;
    case PackageManager::pacman:
        return engine::PackageFamily::pacman;
    default:
        return engine::PackageFamily::rpm;
    }
}

// Tells the three rpm front ends apart, which familyOf() does not. There is no default case, so a
// compiler that checks switches over enums can point out a manager added later.
std::string PackageFamilySystem::nameOf(PackageManager manager) {
    switch (manager) {
    case PackageManager::dpkg:
        return "Dpkg";
    case PackageManager::dnf:
        return "Rpm";
    case PackageManager::dnf5:
        return "RpmDnf5";
    case PackageManager::zypper:
        return "RpmZypper";
    case PackageManager::pacman:
        return "Pacman";
    }
    return {};
}

// Looks for the tools on the real machine, not under the test root. An empty optional means the
// manager can be used; otherwise the text names the first thing lacking.
std::optional<std::string> PackageFamilySystem::whyUnavailable(PackageManager manager) {
    const auto missing = [](const char *tool, const char *package) -> std::optional<std::string> {
        if (::access(tool, X_OK) == 0)
            return std::nullopt;
        return std::string(tool) + " is missing (scripts/install-deps.sh installs " + package + ")";
    };
    switch (manager) {
    case PackageManager::dpkg:
        // dpkg packages are entered through LinuxSystem without running a tool, so nothing has to
        // be present.
        return std::nullopt;
    case PackageManager::pacman:
        if (::geteuid() != 0)
            return "pacman installs packages as root only";
        if (auto why = missing(kBsdtar, "libarchive-tools"))
            return why;
        return missing(kPacman, "pacman-package-manager");
    default:
        // rpmbuild builds the test packages and rpm enters them into the database, so both are
        // needed, whichever rpm front end is chosen.
        if (auto why = missing(kRpmbuild, "rpm"))
            return why;
        return missing(kRpm, "rpm");
    }
}

// --dbpath keeps the command on the test system's database; without it rpm would use the machine's
// own. The backend is set outright so the database is SQLite whatever the machine's rpm is
// configured for.
std::string PackageFamilySystem::rpm(const QStringList &arguments) {
    const QString database = QString::fromStdString(sys.sys("/var/lib/rpm").native());
    const auto done =
        run(QString::fromLatin1(kRpm), QStringList{QStringLiteral("--dbpath"), database, QStringLiteral("--define"),
                                                   QStringLiteral("_db_backend sqlite")} +
                                           arguments);
    return done.exit == 0 ? std::string() : "rpm: " + done.output;
}

// Settings, database, root and log all point into the test system, so the machine's own pacman
// state is left alone. --noconfirm is needed because nobody is there to answer a prompt.
std::string PackageFamilySystem::pacman(const QStringList &arguments) {
    const auto path = [this](const char *system) { return QString::fromStdString(sys.sys(system).native()); };
    const auto done =
        run(QString::fromLatin1(kPacman),
            arguments + QStringList{QStringLiteral("--noconfirm"), QStringLiteral("--config"), path("/etc/pacman.conf"),
                                    QStringLiteral("--dbpath"), path("/var/lib/pacman"), QStringLiteral("--root"),
                                    QString::fromStdString(sys.root().native()), QStringLiteral("--logfile"),
                                    path("/var/log/pacman.log")});
    return done.exit == 0 ? std::string() : "pacman: " + done.output;
}

// Works through the packages in order and stops at the first failure, leaving the ones before it
// installed.
std::string PackageFamilySystem::install(const std::vector<FamilyPackage> &packages) {
    // Files keep what the test wrote; the rest are made, programs executable.
    const auto ensureFiles = [this](const FamilyPackage &package) {
        for (const auto &file : package.files) {
            // The casts to void drop the two results and give both branches of the conditional the
            // same type.
            if (!fs::exists(sys.sys(file)))
                isProgram(file) ? (void)sys.executable(sys.sys(file)) : (void)sys.file(sys.sys(file), "");
        }
    };
    // The counter gives each call a fresh build folder, so archives and recipes of an earlier
    // install() are not mixed in.
    const fs::path work = sys.root() / ("package-build-" + std::to_string(builds_++));
    for (const auto &package : packages) {
        // remove() finds the package's file list through this copy.
        installed_.push_back(package);
        const Evr evr = splitVersion(package.version);
        switch (manager) {
        case PackageManager::dpkg:
            ensureFiles(package);
            sys.dpkgPackage(package.name, package.version, package.files);
            continue;
        case PackageManager::pacman: {
            const fs::path staging = work / package.name;
            // .PKGINFO is the description pacman reads from an archive. The epoch is written only
            // if there is one: "2:1.2-3" gives pkgver 2:1.2-3, and "1.2" gives 1.2-1.
            std::string info = "pkgname = " + package.name + "\npkgbase = " + package.name +
                               "\npkgver = " + (evr.epoch.empty() ? "" : evr.epoch + ":") + evr.version + "-" +
                               evr.release +
                               "\npkgdesc = A test package\nurl = https://example.org\nbuilddate = 1700000000\n"
                               "packager = Brushwick tests\nsize = 0\narch = any\nlicense = GPL-3.0-or-later\n";
            write(staging / ".PKGINFO", info);
            QStringList members{QStringLiteral(".PKGINFO")};
            for (const auto &file : package.files) {
                const fs::path onDisk = sys.sys(file);
                // The leading slash must go, because joining an absolute path to `staging` would
                // drop the staging folder and name the real path. Text the test has already
                // written is copied in, so unpacking the package puts the same content back.
                write(staging / file.substr(1), fs::exists(onDisk) ? readAll(onDisk) : std::string());
                // pacman takes the mode from the archive, so programs have to be executable in the
                // staging folder.
                if (isProgram(file))
                    fs::permissions(staging / file.substr(1), fs::perms(0755));
                // Takes the first folder of the path: in "/usr/bin/foo" the second slash is at 4,
                // so three characters from 1 give "usr". Each top folder is listed once, since
                // bsdtar packs it whole and a repeat would store its files twice.
                const QString top = QString::fromStdString(file.substr(1, file.find('/', 1) - 1));
                if (!members.contains(top))
                    members.append(top);
            }
            const QString archive = QString::fromStdString((work / (package.name + ".pkg.tar.gz")).native());
            const auto packed =
                run(QString::fromLatin1(kBsdtar), QStringList{QStringLiteral("-czf"), archive, QStringLiteral("-C"),
                                                              QString::fromStdString(staging.native())} +
                                                      members);
            if (packed.exit != 0)
                return "bsdtar: " + packed.output;
            // -dd skips dependency checks, so a test can install a package by itself. --overwrite
            // with * is needed because the test may have written the files before, and pacman
            // would refuse them as conflicts.
            if (auto failed = pacman({QStringLiteral("-U"), QStringLiteral("--noscriptlet"), QStringLiteral("-dd"),
                                      QStringLiteral("--overwrite"), QStringLiteral("*"), archive});
                !failed.empty())
                return failed;
            continue;
        }
        default:
            break;
        }
        // rpm: a build recipe naming the package's files, built by rpmbuild
        // and entered into the database alone (the fixture writes the files).
        ensureFiles(package);
        // Name, version and release also form the file name rpmbuild gives the result, which is
        // put together again below.
        std::string recipe = "Name: " + package.name + "\nVersion: " + evr.version + "\nRelease: " + evr.release + "\n";
        if (!evr.epoch.empty())
            recipe += "Epoch: " + evr.epoch + "\n";
        recipe += "Summary: A test package\nLicense: GPL-3.0-or-later\nBuildArch: noarch\n"
                  "%description\nA test package.\n%install\n";
        // rpmbuild refuses a listed file that is not in the build root, so each is made there as
        // an empty one. The quotes keep a path with spaces in one piece.
        for (const auto &file : package.files)
            recipe += "mkdir -p \"%{buildroot}" + fs::path(file).parent_path().native() + "\"\ntouch \"%{buildroot}" +
                      file + "\"\n";
        // Lists the files alone, so the folders made for them belong to no package.
        recipe += "%files\n";
        for (const auto &file : package.files)
            recipe += "\"" + file + "\"\n";
        const fs::path recipeFile = work / (package.name + ".rpmbuild");
        write(recipeFile, recipe);
        // _topdir sends everything rpmbuild makes into the work folder instead of the user's home.
        // Turning build-id links off keeps files the test did not name out of the package.
        const auto built =
            run(QString::fromLatin1(kRpmbuild),
                {QStringLiteral("--define"), QStringLiteral("_topdir %1").arg(QString::fromStdString(work.native())),
                 QStringLiteral("--define"), QStringLiteral("_build_id_links none"), QStringLiteral("--quiet"),
                 QStringLiteral("-bb"), QString::fromStdString(recipeFile.native())});
        if (built.exit != 0)
            return "rpmbuild: " + built.output;
        // The epoch is part of the package but not of its file name: foo at "2:1.2-3" is built as
        // foo-1.2-3.noarch.rpm.
        const fs::path rpmFile =
            work / "RPMS/noarch" / (package.name + "-" + evr.version + "-" + evr.release + ".noarch.rpm");
        if (auto failed = rpm({QStringLiteral("-i"), QStringLiteral("--nodeps"), QStringLiteral("--justdb"),
                               QStringLiteral("--noscripts"), QString::fromStdString(rpmFile.native())});
            !failed.empty())
            return failed;
        // Dated 100 days back, so that a removal the test dates within that span comes after the
        // install in the history.
        const qint64 when = middayOf(QDate::currentDate().addDays(-100));
        if (manager == PackageManager::zypper)
            write(sys.sys("/var/log/zypp/history"),
                  QDateTime::fromSecsSinceEpoch(when).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString() +
                      "|install|" + package.name + "|" + evr.version + "-" + evr.release +
                      "|noarch|root@fixture|repo-oss|0000|\n",
                  true);
        else
            DnfHistoryWriter(sys.sys(manager == PackageManager::dnf5
                                         ? "/usr/lib/sysimage/libdnf5/transaction_history.sqlite"
                                         : "/var/lib/dnf/history.sqlite"),
                             manager == PackageManager::dnf5)
                .record(package.name, package.version, true, when);
    }
    return {};
}

// Removing a name the fixture did not install changes nothing and returns a message. If a name was
// installed twice, one call drops the first entry.
std::string PackageFamilySystem::remove(const std::string &name, QDate date) {
    const auto found = std::find_if(installed_.begin(), installed_.end(),
                                    [&](const FamilyPackage &package) { return package.name == name; });
    if (found == installed_.end())
        return name + " was not installed by the fixture";
    // Copied before the erase, which destroys the stored entry; the file list is still needed
    // further down.
    const FamilyPackage package = *found;
    installed_.erase(found);
    switch (manager) {
    case PackageManager::dpkg:
        sys.dpkgForget(name);
        fs::remove(sys.sys("/var/lib/dpkg/info/" + name + ".list"));
        break;
    case PackageManager::pacman:
        // pacman removes the files itself and logs the removal with its own clock.
        return pacman({QStringLiteral("-Rdd"), QString::fromStdString(name)});
    default:
        // --justdb takes the package out of the database and leaves its files, which is why the
        // loop after the switch deletes them.
        if (auto failed = rpm({QStringLiteral("-e"), QStringLiteral("--nodeps"), QStringLiteral("--justdb"),
                               QStringLiteral("--noscripts"), QString::fromStdString(name)});
            !failed.empty())
            return failed;
        break;
    }
    // A file that is already gone is no error, and the folders stay.
    for (const auto &file : package.files)
        fs::remove(sys.sys(file));
    return recordRemoval(name, date);
}

// Writes history alone: the package database and the files are not touched. The entry is dated
// midday UTC of `date`.
std::string PackageFamilySystem::recordRemoval(const std::string &name, QDate date) {
    const qint64 when = middayOf(date);
    const std::string stamp =
        QDateTime::fromSecsSinceEpoch(when, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    switch (manager) {
    case PackageManager::dpkg:
        // The old log is read back and passed along with the new entry, so earlier entries are
        // kept. The first ten characters of the stamp are the day, as in "2026-01-05 12:00:00".
        sys.aptHistory("history.log", readAll(sys.sys("/var/log/apt/history.log")) +
                                          "\nStart-Date: " + stamp.substr(0, 10) +
                                          "  12:00:00\nCommandline: apt remove " + name + "\nRemove: " + name +
                                          ":amd64 (1.0-1)\nEnd-Date: " + stamp.substr(0, 10) + "  12:00:05\n");
        break;
    case PackageManager::zypper:
        // The space after "remove" makes the word as wide as "install" in the entries install()
        // writes, so a reader of this log has to trim the field.
        write(sys.sys("/var/log/zypp/history"), stamp + "|remove |" + name + "|1.0-1|noarch|root@fixture|\n", true);
        break;
    case PackageManager::pacman:
        // remove() never gets here for pacman, as it returns straight after pacman has logged the
        // removal itself. Through this entry a removal can carry a date of the test's choosing.
        write(sys.sys("/var/log/pacman.log"),
              "[" + stamp.substr(0, 10) + "T12:00:00+0000] [ALPM] removed " + name + " (1.0-1)\n", true);
        break;
    default:
        DnfHistoryWriter(sys.sys(manager == PackageManager::dnf5
                                     ? "/usr/lib/sysimage/libdnf5/transaction_history.sqlite"
                                     : "/var/lib/dnf/history.sqlite"),
                         manager == PackageManager::dnf5)
            .record(name, "1.0-1", false, when);
        break;
    }
    return {};
}

// Marks a package as one the system must keep, in the way its manager does. For pacman and the rpm
// family the name is appended, so several packages can be protected by calling this repeatedly.
void PackageFamilySystem::protect(const std::string &name) {
    switch (manager) {
    case PackageManager::dpkg:
        sys.dpkgPriority(name, "required");
        break;
    case PackageManager::pacman:
        write(sys.sys("/etc/pacman.conf"), "HoldPkg = " + name + "\n", true);
        break;
    default:
        write(sys.sys("/etc/dnf/protected.d/tests.conf"), "# kept by the tests\n" + name + "\n", true);
        break;
    }
}

// Replaces the file, so the last call decides the release. The newline matches what the kernel
// puts at the end of this file.
void PackageFamilySystem::runningKernel(const std::string &release) {
    write(sys.sys("/proc/sys/kernel/osrelease"), release + "\n");
}

} // namespace fixtures
