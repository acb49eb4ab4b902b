// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>

namespace platform {

// A byte count in the platform's file style (decimal units, en_US):
// "Zero KB", "1 byte", "999 bytes", "1 KB", "1.5 MB", "1.23 GB", "1 TB".
// The macOS layout's exact format, the same in every language.
QString formatByteCount(std::int64_t bytes);

// The same units and rounding in the user's language: the numbers through
// QLocale() ("1,5 MB" in German), the words through the translators. In
// English the same text as formatByteCount. The Linux layout's sizes.
QString formatLocalByteCount(std::int64_t bytes);

} // namespace platform
