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

QByteArray csvText(const std::vector<engine::FileItem> &items) {
    QByteArray out("name,path,category,size\n");
    for (const auto &item : items) {
        appendQuoted(out, item.name.toUtf8());
        out.append(',');
        appendQuoted(out, QByteArray::fromStdString(item.url.native()));
        out.append(',');
        appendQuoted(out, engine::rawValue(item.category).toUtf8());
        out.append(',');
        out.append(QByteArray::number(qint64(item.size)));
        out.append('\n');
    }
    return out;
}

} // namespace app
