// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariantList>

#include <filesystem>
#include <functional>

class QSqlQuery;

namespace platform {

// Another program's SQLite database (the rpm database, dnf's history),
// opened read-only: nothing is written beside it, and a live database is
// neither changed nor held up. Where the ordinary read-only open cannot
// read it (a WAL database whose shared-memory file we may not use), it is
// opened immutable instead. One connection of its own per object, used on
// the thread that made it.
class ReadOnlySqlite {
public:
    explicit ReadOnlySqlite(const std::filesystem::path &file);
    ~ReadOnlySqlite();
    ReadOnlySqlite(const ReadOnlySqlite &) = delete;
    ReadOnlySqlite &operator=(const ReadOnlySqlite &) = delete;

    bool isOpen() const { return open_; }
    bool hasTable(const QString &name) const;
    // Runs our own fixed `sql` with `values` bound in order, calling
    // row(query) for each row until it returns false or `maxRows` rows have
    // come. False when the statement failed (a missing table or column, a
    // corrupt file).
    bool select(const QString &sql, const QVariantList &values, qsizetype maxRows,
                const std::function<bool(const QSqlQuery &)> &row) const;

private:
    bool tryOpen(const QString &name, const QString &options);
    QString connection_;
    bool open_ = false;
};

} // namespace platform
