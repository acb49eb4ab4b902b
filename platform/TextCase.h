// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Lower-cases UTF-8 text with the full Unicode mapping into `out` (replacing
// its contents). ASCII text takes a fast path that allocates nothing once
// `out` has grown. Bytes that are not valid UTF-8 become U+FFFD.
void lowerUtf8Into(std::string_view text, std::string &out);
std::string lowerUtf8(std::string_view text);
std::string lowerUtf8(const QString &text);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// truncated sequences, also at the very end).
bool isValidUtf8(std::string_view text);

// A file name for display: its bytes decoded as UTF-8, invalid sequences
// shown as U+FFFD.
QString displayText(std::string_view bytes);

} // namespace platform
