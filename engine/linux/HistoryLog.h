// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"
#include "platform/PackageHistoryLines.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace engine {

// Folds the events of a package manager's text history (pacman.log,
// zypper's history) into `removed`: a package's newest removal, and a later
// install ends it. `lineEvent` reads one line. Only the newest 64 MiB of a
// longer log are read; an unreadable log adds nothing.
void foldHistoryLog(const std::filesystem::path &log,
                    std::optional<platform::PackageEvent> (*lineEvent)(std::string_view),
                    std::map<std::string, PackageRemoval> &removed);

} // namespace engine
