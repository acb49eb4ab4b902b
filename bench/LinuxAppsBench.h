// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace bench {

// Lists 300 desktop entries with icons from the hicolor theme, owned by
// dpkg packages, as the window's list does, and reads their icons at the
// list's size in list order; prints "linux-apps-ms N" (until the first 15
// rows have their icons) and "linux-apps-all-icons-ms N" (until all have),
// medians of `runs`. The system is made once below `dir`/linux-apps and
// reused.
void benchLinuxApps(const std::filesystem::path &dir, int runs);

} // namespace bench
