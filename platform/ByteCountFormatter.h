// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>

namespace platform {

// A byte count in the platform's file style (decimal units, en_US):
// "Zero KB", "1 byte", "999 bytes", "1 KB", "1.5 MB", "1.23 GB", "1 TB".
QString formatByteCount(std::int64_t bytes);

} // namespace platform
