#pragma once
#include "engine/AppInfo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Which application `scan APP` means: a bundle to open, an installed
// application, or a usage error naming why (unknown, or several matches).
struct AppChoice {
    std::optional<std::filesystem::path> bundle;
    std::optional<engine::AppInfo> app;
    std::string error;
};

// Precedence: an existing path ending in ".app", or any argument containing
// "/", is a bundle path (made absolute, not otherwise rewritten); else the
// installed applications with exactly this bundle identifier; else those
// whose name equals it without regard to case. More than one match is an
// error listing their paths, so the user can pass one of them.
AppChoice resolveApp(const std::string &argument, const std::vector<engine::AppInfo> &installed);

} // namespace cli
