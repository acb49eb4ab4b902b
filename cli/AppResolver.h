// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/Layout.h"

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

// Precedence: an existing path ending in ".app" (in the Linux layout
// ".desktop" or ".AppImage"), or any argument containing "/", is a path to
// open (made absolute, not otherwise rewritten); else the installed
// applications with exactly this identifier; else those whose name equals it
// without regard to case; else those with a lookup name (engine::appLookupNames:
// desktop id, program, package, ...) equal to it without regard to case.
// More than one match at that level is an error naming each with its id
// (and its path where ids repeat). Messages use the layout's words.
AppChoice resolveApp(const std::string &argument, const std::vector<engine::AppInfo> &installed,
                     engine::Layout layout = engine::Layout::macos);

} // namespace cli
