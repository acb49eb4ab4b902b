// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace platform {

// The user defaults store: QSettings for organisation and application
// "Brushwick". Every call opens the store afresh and is safe from any thread.
// Write errors are not reported (the store is best effort).
class Defaults {
public:
    static std::optional<QVariant> value(const QString &key);
    // The stored list when the value is a list of strings, nothing otherwise.
    // Re-reads the store first, so writes of other processes are seen.
    static std::optional<QStringList> stringArray(const QString &key);
    static std::optional<QByteArray> data(const QString &key);
    static void setStringArray(const QString &key, const QStringList &value);
    static void setData(const QString &key, const QByteArray &value);
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);
};

} // namespace platform
