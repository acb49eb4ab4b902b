// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Defaults.h"

#include "platform/Logging.h"

#include <QSettings>

namespace platform {

namespace {
QSettings openStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brushwick"),
                     QStringLiteral("Brushwick"));
}

// Lists are written with a type marker so that a list of one string or of no
// strings reads back as a list, not as a plain string.
constexpr auto kListTag = "list";

// A stored value of the wrong shape reads as absent; said once per read.
void ignoredValue(const QString &key, const char *expected) {
    qCWarning(logging::lcSettings).noquote()
        << QStringLiteral("The stored %1 is not %2; it is ignored and replaced by the next change.")
               .arg(key, QLatin1String(expected));
}
} // namespace

std::optional<QVariant> Defaults::value(const QString &key) {
    auto store = openStore();
    store.sync();
    if (!store.contains(key))
        return std::nullopt;
    return store.value(key);
}

std::optional<QStringList> Defaults::stringArray(const QString &key) {
    auto stored = value(key);
    if (!stored)
        return std::nullopt;
    const QVariantMap wrapper = stored->toMap();
    const QVariant list = wrapper.value(kListTag);
    if (stored->typeId() != QMetaType::QVariantMap || wrapper.size() != 1 || list.typeId() != QMetaType::QStringList) {
        ignoredValue(key, "a list of texts");
        return std::nullopt;
    }
    return list.toStringList();
}

std::optional<QByteArray> Defaults::data(const QString &key) {
    auto stored = value(key);
    if (!stored)
        return std::nullopt;
    if (stored->typeId() != QMetaType::QByteArray) {
        ignoredValue(key, "data");
        return std::nullopt;
    }
    return stored->toByteArray();
}

void Defaults::setStringArray(const QString &key, const QStringList &value) {
    setValue(key, QVariantMap{{kListTag, QVariant(value)}});
}

void Defaults::setData(const QString &key, const QByteArray &value) {
    setValue(key, QVariant(value));
}

void Defaults::setValue(const QString &key, const QVariant &value) {
    auto store = openStore();
    store.setValue(key, value);
    store.sync();
    if (store.status() != QSettings::NoError)
        qCWarning(logging::lcSettings).noquote()
            << QStringLiteral("Could not save %1 to %2").arg(key, store.fileName());
}

void Defaults::remove(const QString &key) {
    auto store = openStore();
    store.remove(key);
    store.sync();
}

} // namespace platform
