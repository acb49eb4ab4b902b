// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStats.h"

#include "engine/FileItem.h"
#include "platform/Defaults.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace app {

namespace {
std::optional<qint64> integerValue(const QJsonObject &object, const char *key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    const QVariant number = value.toVariant();
    if (number.typeId() == QMetaType::LongLong)
        return number.toLongLong();
    // A whole number written with a fraction or exponent ("3.0") still counts when
    // it is exact; anything beyond 2^53 cannot be told apart from a rounding.
    const double d = value.toDouble();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0)
        return qint64(d);
    return std::nullopt;
}
} // namespace

AppStats &AppStats::shared() {
    static AppStats *instance = load().release();
    return *instance;
}

std::unique_ptr<AppStats> AppStats::load() {
    std::unique_ptr<AppStats> stats(new AppStats());
    if (const auto stored = platform::Defaults::data(QString::fromLatin1(defaultsKey))) {
        if (const auto decoded = decode(*stored)) {
            stats->totalScans_ = decoded->totalScans;
            stats->totalItemsTrashed_ = decoded->totalItemsTrashed;
            stats->totalBytesRecovered_ = decoded->totalBytesRecovered;
        }
    }
    return stats;
}

std::optional<AppStats::Codable> AppStats::decode(const QByteArray &json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto scans = integerValue(object, "totalScans");
    const auto items = integerValue(object, "totalItemsTrashed");
    const auto bytes = integerValue(object, "totalBytesRecovered");
    if (!scans || !items || !bytes)
        return std::nullopt;
    return Codable{*scans, *items, *bytes};
}

QByteArray AppStats::encode(const Codable &stats) {
    QJsonObject object;
    object.insert(QStringLiteral("totalScans"), stats.totalScans);
    object.insert(QStringLiteral("totalItemsTrashed"), stats.totalItemsTrashed);
    object.insert(QStringLiteral("totalBytesRecovered"), stats.totalBytesRecovered);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void AppStats::save() const {
    platform::Defaults::setData(QString::fromLatin1(defaultsKey),
                                encode({totalScans_, totalItemsTrashed_, totalBytesRecovered_}));
}

void AppStats::setTotalScans(qint64 value) {
    if (totalScans_ == value)
        return;
    totalScans_ = value;
    emit totalScansChanged();
}

void AppStats::setTotalItemsTrashed(qint64 value) {
    if (totalItemsTrashed_ == value)
        return;
    totalItemsTrashed_ = value;
    emit totalItemsTrashedChanged();
}

void AppStats::setTotalBytesRecovered(qint64 value) {
    if (totalBytesRecovered_ == value)
        return;
    totalBytesRecovered_ = value;
    emit totalBytesRecoveredChanged();
}

QString AppStats::formattedBytesRecovered(engine::Layout layout) const {
    if (totalBytesRecovered_ == 0)
        return tr("0 bytes");
    return engine::formatSize(totalBytesRecovered_, layout);
}

} // namespace app
