// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/RpmPackages.h"

#include "engine/linux/DnfHistory.h"
#include "engine/linux/HistoryLog.h"
#include "platform/FileSystem.h"
#include "platform/PackageHistoryLines.h"
#include "platform/ReadOnlySqlite.h"
#include "platform/RpmHeader.h"

#include <QSqlQuery>

#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {
namespace fs = std::filesystem;

// More packages than any system has: the rest are not read.
constexpr qsizetype kMaxPackages = 1 << 20;
constexpr qsizetype kMaxProtectedFiles = 256;
constexpr std::int64_t kMaxProtectedBytes = 1024 * 1024;

bool isRegularFile(const fs::path &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Calls visit(header) for each package whose header parses; the blobs come
// from `sql` (column 0), bounded in size by the statement itself.
template <class Visit>
bool forEachHeader(const platform::ReadOnlySqlite &database, const QString &sql, const QVariantList &values,
                   Visit visit) {
    return database.select(sql, values, kMaxPackages, [&](const QSqlQuery &row) {
        const QByteArray blob = row.value(0).toByteArray();
        if (const auto header = platform::RpmHeader::parse(std::string_view(blob.constData(), size_t(blob.size()))))
            visit(*header);
        return true;
    });
}

const QString kAllHeaders =
    QStringLiteral("SELECT blob FROM Packages WHERE length(blob) <= %1").arg(platform::RpmHeader::maxBlobBytes);

// The packages with a file below `prefix`, by rpm's index of directories:
// a directory below the prefix, or the one the prefix ends in.
const QString kHeadersBelow = QStringLiteral("SELECT blob FROM Packages WHERE length(blob) <= %1 AND hnum IN "
                                             "(SELECT hnum FROM Dirnames WHERE (key >= ? AND key < ?) OR key = ?)")
                                  .arg(platform::RpmHeader::maxBlobBytes);

// The first text after every text that starts with `prefix`.
QString pastPrefix(const std::string &prefix) {
    QString end = QString::fromStdString(prefix);
    if (!end.isEmpty())
        end.back() = QChar(end.back().unicode() + 1);
    return end;
}

} // namespace

std::optional<fs::path> RpmPackages::databaseFile(const platform::SystemRoots &roots) {
    for (const auto &folder : roots.rpmDatabases) {
        if (isRegularFile(folder / "rpmdb.sqlite"))
            return folder / "rpmdb.sqlite";
    }
    return std::nullopt;
}

bool RpmPackages::existsAt(const platform::SystemRoots &roots) {
    return databaseFile(roots).has_value();
}

PackageOwners RpmPackages::ownersBelow(const std::vector<std::string> &prefixes) const {
    PackageOwners owners;
    const auto file = databaseFile(roots_);
    if (!file)
        return owners;
    const platform::ReadOnlySqlite database(*file);
    const auto take = [&](const platform::RpmHeader &header) {
        const std::string name(header.name);
        bool owns = false;
        for (const auto &prefix : prefixes) {
            header.forEachFile(prefix, [&](const std::string &path) {
                owners.packageOfPath.emplace(path, name);
                owns = true;
                return true;
            });
        }
        if (owns)
            owners.versionOf.emplace(name, header.versionRelease());
    };
    bool indexed = database.hasTable(QStringLiteral("Dirnames"));
    for (size_t i = 0; indexed && i < prefixes.size(); ++i) {
        const std::string &prefix = prefixes[i];
        const std::string folder = prefix.substr(0, prefix.rfind('/') + 1);
        indexed =
            forEachHeader(database, kHeadersBelow,
                          {QString::fromStdString(prefix), pastPrefix(prefix), QString::fromStdString(folder)}, take);
    }
    // Without rpm's index every header is read.
    if (!indexed) {
        owners = {};
        forEachHeader(database, kAllHeaders, {}, take);
    }
    return owners;
}

std::set<std::string> RpmPackages::installed() const {
    std::set<std::string> names;
    const auto file = databaseFile(roots_);
    if (!file)
        return names;
    const platform::ReadOnlySqlite database(*file);
    // rpm's index of names answers without reading a header.
    const bool indexed =
        database.hasTable(QStringLiteral("Name")) &&
        database.select(QStringLiteral("SELECT DISTINCT key FROM Name"), {}, kMaxPackages, [&](const QSqlQuery &row) {
            const std::string name = row.value(0).toString().toStdString();
            if (!name.empty())
                names.insert(name);
            return true;
        });
    if (!indexed) {
        names.clear();
        forEachHeader(database, kAllHeaders, {},
                      [&](const platform::RpmHeader &header) { names.emplace(header.name); });
    }
    return names;
}

std::vector<PackageRemoval> RpmPackages::removals() const {
    std::map<std::string, PackageRemoval> removed;
    readDnfRemovals(roots_.dnfHistory, roots_.dnf5History, removed);
    std::map<std::string, PackageRemoval> byZypper;
    foldHistoryLog(roots_.zyppHistory, platform::zypperHistoryEvent, byZypper);
    for (auto &[name, removal] : byZypper) {
        auto &kept = removed[name];
        if (!kept.date.isValid() || removal.date > kept.date)
            kept = std::move(removal);
    }
    std::vector<PackageRemoval> out;
    for (auto &[name, removal] : removed)
        out.push_back(std::move(removal));
    return out;
}

std::optional<QString> RpmPackages::protection(const std::string &package) const {
    const QString name = QString::fromStdString(package);
    if (auto files = platform::listDirectory(roots_.dnfProtected)) {
        std::sort(files->begin(), files->end());
        if (files->size() > size_t(kMaxProtectedFiles))
            files->resize(size_t(kMaxProtectedFiles));
        for (const auto &fileName : *files) {
            if (!fileName.ends_with(".conf"))
                continue;
            const auto text = platform::readFileBytes(roots_.dnfProtected / fileName, kMaxProtectedBytes);
            if (!text)
                continue;
            // One name per line (several on one are allowed); "#" starts a comment.
            for (const QByteArray &line : text->split('\n')) {
                const qsizetype hash = line.indexOf('#');
                for (const QByteArray &word : (hash < 0 ? line : line.left(hash)).simplified().split(' ')) {
                    if (!word.isEmpty() && word.toStdString() == package)
                        //: Why Brushwick will not remove a package: %1 is the package, %2 the file of dnf's
                        //: list that names it
                        return tr("%1 is protected by dnf (listed in /etc/dnf/protected.d/%2)")
                            .arg(name, QString::fromStdString(fileName));
                }
            }
        }
    }
    return runningSystemNeeds(*this, roots_, package);
}

QString RpmPackages::reinstallCommand(const QString &package) const {
    const bool zypper = platform::entryExists(roots_.onDisk("/usr/bin/zypper"));
    const bool dnf =
        platform::entryExists(roots_.onDisk("/usr/bin/dnf")) || platform::entryExists(roots_.onDisk("/usr/bin/dnf5"));
    if (zypper || (!dnf && isRegularFile(roots_.zyppHistory)))
        return QStringLiteral("sudo zypper install %1").arg(package);
    if (dnf || isRegularFile(roots_.dnfHistory) || isRegularFile(roots_.dnf5History))
        return QStringLiteral("sudo dnf install %1").arg(package);
    return QStringLiteral("pkcon install %1").arg(package);
}

} // namespace engine
