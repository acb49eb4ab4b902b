// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalText.h"

#include "engine/VisibleName.h"

#include <QList>
#include <QStringList>

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cwchar>

namespace cli {

namespace {
bool isTerminal(std::FILE *stream) {
    return ::isatty(::fileno(stream)) == 1;
}

// Where the text of `line` starts: after its indent and a list's "- ", or
// after a name and the gap behind it.
qsizetype textStart(const QString &line) {
    qsizetype start = 0;
    while (start < line.size() && line[start] == u' ')
        ++start;
    if (line.mid(start, 2) == u"- ")
        return start + 2;
    const qsizetype gap = line.indexOf(QLatin1String("  "), start);
    if (gap < 0)
        return start;
    qsizetype after = gap;
    while (after < line.size() && line[after] == u' ')
        ++after;
    return after < line.size() ? after : start;
}

qsizetype leadingBlanks(const QString &line) {
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

// `prefix` (an indent, or a name and its gap), then `words` filled up to
// `columns`, each further line starting `indent` columns in.
void appendFilled(QString &out, const QString &prefix, const QStringList &words, qsizetype indent, qsizetype columns) {
    QString current = prefix;
    qsizetype width = terminalWidth(prefix);
    bool hasWord = false;
    for (const QString &word : words) {
        const qsizetype wordWidth = terminalWidth(word);
        if (hasWord && width + 1 + wordWidth > columns) {
            out += current + u'\n';
            current = QString(indent, u' ');
            width = indent;
            hasWord = false;
        }
        if (hasWord) {
            current += u' ';
            ++width;
        }
        current += word;
        width += wordWidth;
        hasWord = true;
    }
    out += current;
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

std::optional<qsizetype> terminalColumns(std::FILE *stream) {
    winsize size{};
    if (!isTerminal(stream) || ::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return std::nullopt;
    return qsizetype(size.ws_col);
}

QString wrappedText(const QString &text, qsizetype columns) {
    QString out;
    out.reserve(text.size());
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size();) {
        if (i > 0)
            out += u'\n';
        const QString &line = lines[i];
        if (terminalWidth(line) <= columns) {
            out += line;
            ++i;
            continue;
        }
        qsizetype start = textStart(line);
        // A hanging indent that leaves too little room gives way to the plain one.
        if (terminalWidth(line.left(start)) > columns / 2)
            start = std::min(leadingBlanks(line), columns / 2);
        const qsizetype indent = terminalWidth(line.left(start));
        // The lines that continue this one's text are filled with it: same
        // indent, no name or list item of their own.
        QStringList words = line.mid(start).split(u' ', Qt::SkipEmptyParts);
        for (++i; i < lines.size() && !lines[i].trimmed().isEmpty() && leadingBlanks(lines[i]) == indent &&
                  textStart(lines[i]) == indent;
             ++i)
            words += lines[i].split(u' ', Qt::SkipEmptyParts);
        appendFilled(out, line.left(start), words, indent, columns);
    }
    return out;
}

} // namespace cli
