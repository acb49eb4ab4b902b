// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UpdateCheck.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>

#ifndef BRUSHWICK_VERSION
#error "BRUSHWICK_VERSION is set by the build"
#endif
#ifndef BRUSHWICK_BUILD
#error "BRUSHWICK_BUILD is set by the build"
#endif

namespace app {

namespace {
// Only the ASCII digits 0-9, at least one, within the signed 64-bit range.
std::optional<qint64> plainDecimal(QStringView digits, bool negative) {
    if (digits.isEmpty())
        return std::nullopt;
    // Accumulate towards the negative end, which has room for one more.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        const int digit = ch.unicode() - '0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::nullopt;
    return -value;
}

std::optional<QString> optionalString(const QJsonObject &object, const QString &key, bool &ok) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        ok = false;
    return value.toString();
}
} // namespace

qint64 buildNumberFromText(const QString &text) {
    QStringView view(text);
    bool negative = false;
    if (view.startsWith(QLatin1Char('+')) || view.startsWith(QLatin1Char('-'))) {
        negative = view.front() == QLatin1Char('-');
        view = view.mid(1);
    }
    return plainDecimal(view, negative).value_or(0);
}

qint64 OwnVersion::buildNumber() const {
    return buildNumberFromText(build);
}

OwnVersion ownVersion() {
    OwnVersion own{QStringLiteral(BRUSHWICK_VERSION), QStringLiteral(BRUSHWICK_BUILD)};
    if (own.version.isEmpty())
        own.version = QStringLiteral("1.0");
    if (own.build.isEmpty())
        own.build = QStringLiteral("1");
    return own;
}

std::vector<qint64> versionComponents(const QString &text) {
    QString trimmed = text.trimmed();
    qsizetype start = 0;
    while (start < trimmed.size() && (trimmed[start] == QLatin1Char('v') || trimmed[start] == QLatin1Char('V')))
        ++start;
    std::vector<qint64> components;
    for (const QStringView piece : QStringView(trimmed).mid(start).split(QLatin1Char('.'))) {
        // The leading run of characters with a numeric property (digits of any
        // script, fractions, ...), counted in UTF-16 units.
        qsizetype runEnd = 0;
        for (const char32_t codePoint : piece.toUcs4()) {
            if (!QChar::isNumber(codePoint))
                break;
            runEnd += QChar::requiresSurrogates(codePoint) ? 2 : 1;
        }
        components.push_back(plainDecimal(piece.left(runEnd), false).value_or(0));
    }
    return components;
}

std::optional<UpdateManifest> decodeUpdateManifest(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    UpdateManifest manifest;

    const QJsonValue version = object.value(QLatin1String("version"));
    if (!version.isString())
        return std::nullopt;
    manifest.version = version.toString();

    const QJsonValue build = object.value(QLatin1String("build"));
    if (!build.isUndefined() && !build.isNull()) {
        // A whole number within 64 bits; toInteger falls back to its default otherwise.
        if (!build.isDouble() || build.toInteger(0) != build.toInteger(1))
            return std::nullopt;
        manifest.build = build.toInteger();
    }

    // Only a web address may ever be handed to the browser.
    const QJsonValue download = object.value(QLatin1String("downloadURL"));
    if (!download.isString())
        return std::nullopt;
    manifest.downloadURL = QUrl(download.toString(), QUrl::StrictMode);
    const QString scheme = manifest.downloadURL.scheme().toLower();
    if (!manifest.downloadURL.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        manifest.downloadURL.host().isEmpty())
        return std::nullopt;

    bool ok = true;
    if (const auto notes = optionalString(object, QStringLiteral("notesURL"), ok)) {
        manifest.notesURL = QUrl(*notes, QUrl::StrictMode);
        if (!manifest.notesURL->isValid() || manifest.notesURL->isEmpty())
            ok = false;
    }
    manifest.minimumSystemVersion = optionalString(object, QStringLiteral("minimumSystemVersion"), ok);
    if (!ok)
        return std::nullopt;
    return manifest;
}

UpdateCheckResult compareWithOwnVersion(const UpdateManifest &manifest, const OwnVersion &own) {
    const auto theirs = versionComponents(manifest.version);
    const auto ours = versionComponents(own.version);
    const std::size_t length = std::max(theirs.size(), ours.size());
    for (std::size_t i = 0; i < length; ++i) {
        const qint64 m = i < theirs.size() ? theirs[i] : 0;
        const qint64 c = i < ours.size() ? ours[i] : 0;
        if (m != c)
            return c < m ? UpdateCheckResult{UpdateCheckResult::Available{manifest}}
                         : UpdateCheckResult{UpdateCheckResult::UpToDate{}};
    }
    if (own.buildNumber() < manifest.build.value_or(0))
        return {UpdateCheckResult::Available{manifest}};
    return {UpdateCheckResult::UpToDate{}};
}

QString updateMessages::noResponse() {
    return QCoreApplication::translate("app::UpdateCheck", "The update server did not respond.");
}

QString updateMessages::noData() {
    return QCoreApplication::translate("app::UpdateCheck", "The update server returned no data.");
}

QString updateMessages::unreadable() {
    return QCoreApplication::translate("app::UpdateCheck", "The update information could not be read.");
}

QString updateMessages::timedOut() {
    return QCoreApplication::translate("app::UpdateCheck", "The request timed out.");
}

QString updateMessages::httpStatus(int status) {
    //: %1 is the HTTP status code the server answered with (404, 503)
    return QCoreApplication::translate("app::UpdateCheck", "The update server returned HTTP %1.").arg(status);
}

UpdateCheckResult fetchUpdateResult(const FetchOutcome &outcome, const OwnVersion &own) {
    using Failed = UpdateCheckResult::Failed;
    if (outcome.error)
        return {Failed{*outcome.error}};
    if (!outcome.httpStatus)
        return {Failed{updateMessages::noResponse()}};
    if (*outcome.httpStatus < 200 || *outcome.httpStatus > 299)
        return {Failed{updateMessages::httpStatus(*outcome.httpStatus)}};
    if (!outcome.data)
        return {Failed{updateMessages::noData()}};
    const auto manifest = outcome.oversized ? std::nullopt : decodeUpdateManifest(*outcome.data);
    if (!manifest)
        return {Failed{updateMessages::unreadable()}};
    return compareWithOwnVersion(*manifest, own);
}

} // namespace app
