// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/DnfHistory.h"

#include "platform/PackageHistoryLines.h"
#include "platform/ReadOnlySqlite.h"

#include <QDateTime>
#include <QSqlQuery>

namespace engine {

namespace {

// More removals than a system's history holds: the rest are not read.
constexpr qsizetype kMaxRows = 1 << 20;

// dnf 4's actions and states (libdnf's TransactionItemAction and ...State).
const QString kDnf4Removals = QStringLiteral("SELECT rpm.name, max(trans.dt_begin) FROM trans_item "
                                             "JOIN rpm ON rpm.item_id = trans_item.item_id "
                                             "JOIN trans ON trans.id = trans_item.trans_id "
                                             "WHERE trans_item.action = 8 AND trans_item.state = 1 "
                                             "GROUP BY rpm.name");
// dnf5 names its enumerations in tables of their own; the ids are fixed by its schema.
const QString kDnf5Removals = QStringLiteral("SELECT pkg_name.name, max(trans.dt_begin) FROM trans_item "
                                             "JOIN rpm ON rpm.item_id = trans_item.item_id "
                                             "JOIN pkg_name ON pkg_name.id = rpm.name_id "
                                             "JOIN trans ON trans.id = trans_item.trans_id "
                                             "WHERE trans_item.action_id = 5 AND trans_item.state_id = 2 "
                                             "GROUP BY pkg_name.name");

void readRemovals(const std::filesystem::path &file, const QString &sql,
                  std::map<std::string, PackageRemoval> &removed) {
    const platform::ReadOnlySqlite database(file);
    database.select(sql, {}, kMaxRows, [&](const QSqlQuery &row) {
        const std::string name = row.value(0).toString().toStdString();
        bool ok = false;
        const qint64 began = row.value(1).toLongLong(&ok);
        const QDate date = ok ? QDateTime::fromSecsSinceEpoch(began).date() : QDate();
        if (!platform::isLoggedPackageName(name) || !date.isValid())
            return true;
        auto &removal = removed[name];
        removal.name = name;
        if (!removal.date.isValid() || date > removal.date)
            removal.date = date;
        return true;
    });
}

} // namespace

void readDnfRemovals(const std::filesystem::path &dnf4History, const std::filesystem::path &dnf5History,
                     std::map<std::string, PackageRemoval> &removed) {
    readRemovals(dnf4History, kDnf4Removals, removed);
    readRemovals(dnf5History, kDnf5Removals, removed);
}

} // namespace engine
