// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalText.h"

#include "engine/VisibleName.h"

#include <QList>

#include <unistd.h>

#include <algorithm>
#include <cwchar>

namespace cli {

namespace {
bool isTerminal(std::FILE *stream) {
    return ::isatty(::fileno(stream)) == 1;
}
} // namespace

QByteArray terminalText(const QByteArray &bytes, std::FILE *stream) {
    return isTerminal(stream) ? engine::visibleName(QString::fromUtf8(bytes)).toUtf8() : bytes;
}

QByteArray terminalPath(const std::filesystem::path &path, std::FILE *stream) {
    return terminalText(QByteArray::fromStdString(path.native()), stream);
}

qsizetype terminalWidth(const QString &text) {
    qsizetype width = 0;
    for (const char32_t c : text.toUcs4()) {
        // Outside a UTF-8 locale wcwidth knows only ASCII: one column each then.
        const int columns = ::wcwidth(wchar_t(c));
        width += columns < 0 ? 1 : columns;
    }
    return width;
}

QByteArray paddedText(const QString &text, qsizetype width) {
    return (text + QString(std::max<qsizetype>(0, width - terminalWidth(text)), QLatin1Char(' '))).toUtf8();
}

} // namespace cli
