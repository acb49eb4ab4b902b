// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReadOnlySqlite.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <sys/stat.h>

#include <atomic>

namespace platform {

namespace {
std::atomic<unsigned> connections{0};
} // namespace

ReadOnlySqlite::ReadOnlySqlite(const std::filesystem::path &file)
    : connection_(QStringLiteral("brushwick-readonly-%1").arg(connections.fetch_add(1))) {
    // A missing file would be created empty by SQLite's driver in some modes: never ask.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const QString path = QString::fromStdString(file.native());
    if (tryOpen(path, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000")))
        return;
    // immutable: no locks and no shared memory, so a database we may only
    // read opens too; it may miss what a writer has not yet checkpointed.
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1");
    tryOpen(uri, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
}

ReadOnlySqlite::~ReadOnlySqlite() {
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool ReadOnlySqlite::tryOpen(const QString &name, const QString &options) {
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        if (!database.isValid())
            return false;
        database.setDatabaseName(name);
        database.setConnectOptions(options);
        // Opening succeeds lazily: only a first read shows the file is a database we can use.
        if (database.open()) {
            QSqlQuery probe(database);
            open_ = probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && probe.next();
        }
        if (open_)
            return true;
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    return false;
}

bool ReadOnlySqlite::hasTable(const QString &name) const {
    bool found = false;
    select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {name}, 1,
           [&](const QSqlQuery &) { return found = true; });
    return found;
}

bool ReadOnlySqlite::select(const QString &sql, const QVariantList &values, qsizetype maxRows,
                            const std::function<bool(const QSqlQuery &)> &row) const {
    if (!open_)
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return false;
    for (qsizetype rows = 0; rows < maxRows && query.next(); ++rows) {
        if (!row(query))
            break;
    }
    return true;
}

} // namespace platform
