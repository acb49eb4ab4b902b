// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include <cstdio>
#include <filesystem>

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

} // namespace cli
