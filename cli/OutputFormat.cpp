#include "cli/OutputFormat.h"

#include "app/CsvText.h"
#include "platform/ByteCountFormatter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace cli {

namespace {

QByteArray padded(const QString &text, qsizetype width) {
    return (text + QString(std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '))).toUtf8();
}

QByteArray pathBytes(const std::filesystem::path &path) { return QByteArray::fromStdString(path.native()); }

QString itemCount(std::size_t count) {
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

bool isValidUtf8(const QByteArray &bytes) { return QString::fromUtf8(bytes).toUtf8() == bytes; }

} // namespace

QByteArray appsTable(const std::vector<engine::AppInfo> &apps) {
    const QString noVersion = QStringLiteral("-");
    qsizetype nameWidth = 4, idWidth = 10, versionWidth = 7;
    for (const auto &app : apps) {
        nameWidth = std::max(nameWidth, app.name.size());
        idWidth = std::max(idWidth, app.bundleIdentifier.size());
        versionWidth = std::max(versionWidth, app.version.value_or(noVersion).size());
    }
    QByteArray out;
    out += padded(QStringLiteral("NAME"), nameWidth) + "  " + padded(QStringLiteral("IDENTIFIER"), idWidth) + "  " +
           padded(QStringLiteral("VERSION"), versionWidth) + "  PATH\n";
    for (const auto &app : apps) {
        out += padded(app.name, nameWidth) + "  " + padded(app.bundleIdentifier, idWidth) + "  " +
               padded(app.version.value_or(noVersion), versionWidth) + "  " + pathBytes(app.path) + "\n";
    }
    return out;
}

QByteArray appHeading(const engine::AppInfo &app) {
    QByteArray out = app.name.toUtf8() + " (" + app.bundleIdentifier.toUtf8() + ")";
    if (app.version)
        out += " " + app.version->toUtf8();
    return out + "\n" + pathBytes(app.path) + "\n\n";
}

QByteArray resultsTable(const engine::GroupedResults &results) {
    QByteArray out;
    std::size_t count = 0;
    for (const auto &[category, items] : results) {
        if (items.empty())
            continue;
        // Each byte once, also within a category: a folder and files inside it.
        const std::int64_t size =
            engine::totalSize(results, [&](const engine::FileItem &item) { return item.category == category; });
        count += items.size();
        out += (engine::rawValue(category) + QStringLiteral(" (%1, %2)").arg(itemCount(items.size()),
                                                                                platform::formatByteCount(size)))
                   .toUtf8() +
               "\n";
        for (const auto &item : items)
            out += "  " + padded(item.formattedSize, 10) + "  " + pathBytes(item.url) + "\n";
        out += "\n";
    }
    out += QStringLiteral("Total: %1, %2\n").arg(itemCount(count), platform::formatByteCount(engine::totalSize(results))).toUtf8();
    return out;
}

QByteArray resultsCsv(const engine::GroupedResults &results) { return app::csvText(engine::allItems(results)); }

QByteArray resultsJson(const engine::GroupedResults &results) {
    QJsonArray list;
    for (const auto &item : engine::allItems(results)) {
        const QByteArray path = pathBytes(item.url);
        QJsonObject object{
            {QStringLiteral("name"), item.name},
            {QStringLiteral("path"), QString::fromUtf8(path)},
            {QStringLiteral("category"), engine::rawValue(item.category)},
            {QStringLiteral("size"), qint64(item.size)},
            {QStringLiteral("modified"), item.dateModified && item.dateModified->isValid()
                                             ? QJsonValue(item.dateModified->toUTC().toString(Qt::ISODateWithMs))
                                             : QJsonValue(QJsonValue::Null)},
        };
        // JSON text must be UTF-8, so such a path's exact bytes travel beside it.
        if (!isValidUtf8(path))
            object.insert(QStringLiteral("pathBytesBase64"), QString::fromLatin1(path.toBase64()));
        list.append(object);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

QByteArray formatResults(const engine::GroupedResults &results, Format format) {
    switch (format) {
    case Format::csv:
        return resultsCsv(results);
    case Format::json:
        return resultsJson(results);
    case Format::table:
        break;
    }
    return resultsTable(results);
}

} // namespace cli
