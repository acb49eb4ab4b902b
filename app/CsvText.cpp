// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CsvText.h"

namespace app {

void appendCsvField(QByteArray &out, const QByteArray &field) {
    out.append('"');
    for (char c : field) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

QByteArray csvHeader() {
    return QByteArrayLiteral("name,path,category,size\n");
}

void appendCsvLine(QByteArray &out, const engine::FileItem &item, const engine::CategoryNames &names) {
    appendCsvField(out, item.visibleName().toUtf8());
    out.append(',');
    appendCsvField(out, QByteArray::fromStdString(item.path));
    out.append(',');
    // The export's values stay English in every language: spreadsheets and scripts read them.
    appendCsvField(out, names.englishName(item).toUtf8());
    out.append(',');
    out.append(QByteArray::number(qint64(item.size)));
    out.append('\n');
}

QByteArray csvText(const std::vector<engine::FileItem> &items, const engine::CategoryNames &names) {
    QByteArray out = csvHeader();
    for (const auto &item : items)
        appendCsvLine(out, item, names);
    return out;
}

QByteArray resultsCsvText(const engine::GroupedResults &results, const engine::CategoryNames &names) {
    QByteArray out = csvHeader();
    for (const auto &[category, items] : results) {
        for (const auto &item : items)
            appendCsvLine(out, item, names);
    }
    return out;
}

} // namespace app
