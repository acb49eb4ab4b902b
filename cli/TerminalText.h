// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace cli {

// A name or path as printed on `stream`: on a terminal its control
// characters are shown as escapes ("\n", "\x1b"), so a file name can neither
// break a line nor send the terminal a command; to a pipe or a file the
// exact bytes go, for scripts.
QByteArray terminalText(const QByteArray &bytes, std::FILE *stream);
QByteArray terminalPath(const std::filesystem::path &path, std::FILE *stream);

// The columns `text` takes on a terminal: a wide character (most CJK) takes
// two, a combining mark none, so translated headings and names line up.
qsizetype terminalWidth(const QString &text);
// `text` followed by blanks up to `width` columns; a wider text stays whole.
QByteArray paddedText(const QString &text, qsizetype width);

// How many columns the terminal `stream` writes to has; nothing when it is
// no terminal (a pipe or a file then gets texts as they are written).
std::optional<qsizetype> terminalColumns(std::FILE *stream);

// `text` with each line wider than `columns` broken at blanks, so that a
// translation with longer words still reads as a layout rather than as the
// terminal's own mid-word wrap. The further lines start where the line's
// text does: after its indent, a list's "- ", or the gap of two or more
// blanks that follows an option or a command. Lines that fit stay as they
// are, and a word wider than the room stays whole.
QString wrappedText(const QString &text, qsizetype columns);

} // namespace cli
