#pragma once
#include <filesystem>

namespace bench {

// Lists 300 desktop entries with icons from the hicolor theme, owned by
// dpkg packages, as the window's list and `brushwick-cli apps --layout
// linux` do; prints "linux-apps-ms N" (the median of `runs`). The system is
// made once below `dir`/linux-apps and reused.
void benchLinuxApps(const std::filesystem::path &dir, int runs);

} // namespace bench
