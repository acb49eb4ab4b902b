// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CsvText.h"

namespace app {

namespace {
void appendQuoted(QByteArray &out, const QByteArray &field) {
    out.append('"');
    for (char c : field) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}
} // namespace

QByteArray csvHeader() {
    return QByteArrayLiteral("name,path,category,size\n");
}

void appendCsvLine(QByteArray &out, const engine::FileItem &item) {
    appendQuoted(out, item.name().toUtf8());
    out.append(',');
    appendQuoted(out, QByteArray::fromStdString(item.path));
    out.append(',');
    appendQuoted(out, engine::rawValue(item.category).toUtf8());
    out.append(',');
    out.append(QByteArray::number(qint64(item.size)));
    out.append('\n');
}

QByteArray csvText(const std::vector<engine::FileItem> &items) {
    QByteArray out = csvHeader();
    for (const auto &item : items)
        appendCsvLine(out, item);
    return out;
}

QByteArray resultsCsvText(const engine::GroupedResults &results) {
    QByteArray out = csvHeader();
    for (const auto &[category, items] : results) {
        for (const auto &item : items)
            appendCsvLine(out, item);
    }
    return out;
}

} // namespace app
