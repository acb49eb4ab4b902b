// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OutputFormat.h"

#include "app/CsvText.h"
#include "cli/TerminalText.h"
#include "engine/HomeLayout.h"
#include "engine/VisibleName.h"
#include "platform/ByteCountFormatter.h"
#include "platform/CountText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace cli {

namespace {

struct OutputFormat {
    Q_DECLARE_TR_FUNCTIONS(cli::OutputFormat)
};

QByteArray padded(const QString &text, qsizetype width) {
    return paddedText(text, width);
}

QByteArray pathBytes(const std::filesystem::path &path) {
    return QByteArray::fromStdString(path.native());
}

QString itemCount(std::size_t count) {
    //: A count of files and folders.
    return platform::countText("cli::OutputFormat", QT_TRANSLATE_N_NOOP("cli::OutputFormat", "%n item(s)"),
                               qsizetype(count));
}

bool isValidUtf8(const QByteArray &bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

QByteArray appsTable(const std::vector<engine::AppInfo> &apps) {
    const QString noVersion = QStringLiteral("-");
    //: A column heading of `brushwick-cli apps`, in capitals.
    const QString nameHeading = OutputFormat::tr("NAME");
    //: A column heading of `brushwick-cli apps`, in capitals: the application id or bundle identifier.
    const QString idHeading = OutputFormat::tr("IDENTIFIER");
    //: A column heading of `brushwick-cli apps`, in capitals.
    const QString versionHeading = OutputFormat::tr("VERSION");
    //: A column heading of `brushwick-cli apps`, in capitals: where the application is.
    const QString pathHeading = OutputFormat::tr("PATH");
    // Each column as wide as its widest text, the heading's too: headings differ in length per language.
    qsizetype nameWidth = terminalWidth(nameHeading), idWidth = terminalWidth(idHeading),
              versionWidth = terminalWidth(versionHeading);
    for (const auto &app : apps) {
        nameWidth = std::max(nameWidth, terminalWidth(engine::visibleName(app.name)));
        idWidth = std::max(idWidth, terminalWidth(app.appId));
        versionWidth = std::max(versionWidth, terminalWidth(app.version.value_or(noVersion)));
    }
    QByteArray out;
    out += padded(nameHeading, nameWidth) + "  " + padded(idHeading, idWidth) + "  " +
           padded(versionHeading, versionWidth) + "  " + pathHeading.toUtf8() + "\n";
    for (const auto &app : apps) {
        out += padded(engine::visibleName(app.name), nameWidth) + "  " + padded(app.appId, idWidth) + "  " +
               padded(app.version.value_or(noVersion), versionWidth) + "  " + terminalPath(app.path, stdout) + "\n";
    }
    return out;
}

namespace {

// One value as QJsonDocument writes it, so texts are escaped as in the results' JSON.
QByteArray jsonText(const QJsonValue &value) {
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// The members of one app's object, in the order they are written. QJsonObject
// would sort the keys; scripts and readers get them in this order instead.
class OrderedObject {
public:
    void add(const char *key, const QJsonValue &value) { member(key, jsonText(value)); }
    // A text of exact bytes: shown as UTF-8, and when it is not valid UTF-8
    // its bytes travel beside it, as a result's path does. Empty is null.
    void addBytes(const char *key, const std::string &bytes) {
        const QByteArray raw = QByteArray::fromStdString(bytes);
        if (raw.isEmpty()) {
            add(key, QJsonValue::Null);
            return;
        }
        add(key, QString::fromUtf8(raw));
        if (!isValidUtf8(raw))
            add((std::string(key) + "BytesBase64").c_str(), QString::fromLatin1(raw.toBase64()));
    }
    void addBytesList(const char *key, const std::vector<std::string> &list) {
        QJsonArray texts, base64;
        bool allValid = true;
        for (const auto &bytes : list) {
            const QByteArray raw = QByteArray::fromStdString(bytes);
            texts.append(QString::fromUtf8(raw));
            base64.append(QString::fromLatin1(raw.toBase64()));
            allValid = allValid && isValidUtf8(raw);
        }
        member(key, arrayText(texts));
        if (!allValid)
            member((std::string(key) + "BytesBase64").c_str(), arrayText(base64));
    }
    QByteArray text() const { return "    {\n" + members_ + "\n    }"; }

private:
    void member(const char *key, const QByteArray &value) {
        if (!members_.isEmpty())
            members_ += ",\n";
        members_ += "        " + jsonText(QString::fromLatin1(key)) + ": " + value;
    }
    static QByteArray arrayText(const QJsonArray &array) {
        if (array.isEmpty())
            return "[]";
        QByteArray text = "[\n";
        for (qsizetype i = 0; i < array.size(); ++i)
            text += "            " + jsonText(array[i]) + (i + 1 < array.size() ? ",\n" : "\n");
        return text + "        ]";
    }
    QByteArray members_;
};

QJsonValue textOrNull(const QString &text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QByteArray appsJson(const std::vector<engine::AppInfo> &apps) {
    QByteArray out = "[";
    for (const auto &app : apps) {
        const auto listing = engine::appListing(app);
        OrderedObject object;
        object.add("id", app.appId);
        object.add("name", app.name);
        object.add("version", app.version ? QJsonValue(*app.version) : QJsonValue(QJsonValue::Null));
        object.add("origin", listing.origin);
        object.addBytes("source", listing.source);
        object.addBytes("path", app.path.native());
        object.addBytes("launcher", listing.launcher);
        object.addBytesList("launchers", listing.launchers);
        object.addBytes("program", listing.program);
        object.add("icon", textOrNull(QString::fromStdString(listing.iconName)));
        out += (&app == &apps.front() ? "\n" : ",\n") + object.text();
    }
    return out + "\n]\n";
}

// Desktop entries escape a list's separator the same way.
QByteArray joinedList(const std::vector<std::string> &list) {
    QByteArray out;
    for (const auto &item : list) {
        if (!out.isEmpty())
            out += ';';
        for (const char c : item) {
            if (c == '\\' || c == ';')
                out += '\\';
            out += c;
        }
    }
    return out;
}

QByteArray appsCsv(const std::vector<engine::AppInfo> &apps) {
    QByteArray out = "id,name,version,origin,source,path,launcher,launchers,program,icon\n";
    for (const auto &app : apps) {
        const auto listing = engine::appListing(app);
        const QByteArray fields[] = {
            app.appId.toUtf8(),
            app.name.toUtf8(),
            app.version.value_or(QString()).toUtf8(),
            listing.origin.toUtf8(),
            QByteArray::fromStdString(listing.source),
            pathBytes(app.path),
            QByteArray::fromStdString(listing.launcher),
            joinedList(listing.launchers),
            QByteArray::fromStdString(listing.program),
            QByteArray::fromStdString(listing.iconName),
        };
        for (const auto &field : fields) {
            if (&field != &fields[0])
                out += ',';
            app::appendCsvField(out, field);
        }
        out += '\n';
    }
    return out;
}

} // namespace

QByteArray formatApps(const std::vector<engine::AppInfo> &apps, Format format) {
    switch (format) {
    case Format::csv:
        return appsCsv(apps);
    case Format::json:
        return appsJson(apps);
    case Format::table:
        break;
    }
    return appsTable(apps);
}

QByteArray appHeading(const engine::AppInfo &app) {
    // Names are for reading, on one line; the path keeps its bytes for scripts.
    QByteArray out = engine::visibleName(app.name).toUtf8() + " (" + engine::visibleName(app.appId).toUtf8() + ")";
    if (app.version)
        out += " " + engine::visibleName(*app.version).toUtf8();
    return out + "\n" + terminalPath(app.path, stdout) + "\n\n";
}

namespace {

bool writeTable(const engine::GroupedResults &results, const OutputSink &write, const engine::CategoryNames &names) {
    std::size_t count = 0;
    for (const auto &[category, items] : results) {
        if (items.empty())
            continue;
        // Each byte once, also within a category: a folder and files inside it.
        const std::int64_t size =
            engine::totalSize(results, [&](const engine::FileItem &item) { return item.category == category; });
        count += items.size();
        //: A category's heading in the results: %1 its name, %2 its count of items ("3 items"), %3 their size.
        if (!write(OutputFormat::tr("%1 (%2, %3)")
                       .arg(names.sectionName(category, items), itemCount(items.size()),
                            engine::formatSize(size, names.layout()))
                       .toUtf8() +
                   "\n"))
            return false;
        for (const auto &item : items) {
            if (!write("  " + padded(item.formattedSize(names.layout()), 10) + "  " + terminalPath(item.path, stdout) +
                       "\n"))
                return false;
        }
        if (!write("\n"))
            return false;
    }
    //: Below the results: %1 counts the items ("3 items"), %2 is their size.
    return write(OutputFormat::tr("Total: %1, %2")
                     .arg(itemCount(count), engine::formatSize(engine::totalSize(results), names.layout()))
                     .toUtf8() +
                 "\n");
}

bool writeCsv(const engine::GroupedResults &results, const OutputSink &write, const engine::CategoryNames &names) {
    if (!write(app::csvHeader()))
        return false;
    QByteArray line;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            line.clear();
            app::appendCsvLine(line, item, names);
            if (!write(line))
                return false;
        }
    }
    return true;
}

QJsonObject itemObject(const engine::FileItem &item, const engine::CategoryNames &names) {
    const QByteArray path = pathBytes(item.path);
    QJsonObject object{
        {QStringLiteral("name"), item.name()},
        {QStringLiteral("path"), QString::fromUtf8(path)},
        {QStringLiteral("category"), engine::rawValue(item.category)},
        {QStringLiteral("categoryName"), names.englishName(item)},
        {QStringLiteral("size"), qint64(item.size)},
        {QStringLiteral("modified"), item.dateModified && item.dateModified->isValid()
                                         ? QJsonValue(item.dateModified->toUTC().toString(Qt::ISODateWithMs))
                                         : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("match"), QString::fromLatin1(engine::matchReasonKey(item.match))},
    };
    // JSON text must be UTF-8, so such a path's exact bytes travel beside it.
    if (!isValidUtf8(path))
        object.insert(QStringLiteral("pathBytesBase64"), QString::fromLatin1(path.toBase64()));
    return object;
}

// The text QJsonDocument gives for the whole list, written one object at a
// time: each object's own indented text, moved in by one level.
bool writeJson(const engine::GroupedResults &results, const OutputSink &write, const engine::CategoryNames &names) {
    if (!write("["))
        return false;
    bool first = true;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            const QByteArray object = QJsonDocument(itemObject(item, names)).toJson(QJsonDocument::Indented);
            QByteArray text(first ? "\n" : ",\n");
            first = false;
            for (const QByteArray &line : object.chopped(1).split('\n'))
                text += "    " + line + "\n";
            text.chop(1);
            if (!write(text))
                return false;
        }
    }
    return write("\n]\n");
}

} // namespace

bool writeResults(const engine::GroupedResults &results, Format format, const OutputSink &write,
                  const engine::CategoryNames &names) {
    switch (format) {
    case Format::csv:
        return writeCsv(results, write, names);
    case Format::json:
        return writeJson(results, write, names);
    case Format::table:
        break;
    }
    return writeTable(results, write, names);
}

QByteArray formatResults(const engine::GroupedResults &results, Format format, const engine::CategoryNames &names) {
    QByteArray out;
    writeResults(
        results, format,
        [&](const QByteArray &piece) {
            out += piece;
            return true;
        },
        names);
    return out;
}

} // namespace cli
