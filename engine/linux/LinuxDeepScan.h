// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/ScanContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The deep scan of the Linux layout: the whole trees of the XDG folders,
// the sandboxes' data folders and the Trash, through the shared walk. An
// entry at any depth is the application's when the application owns its
// name by the related-file rules, or when one of its one-word keys of at
// least four characters equals a word of the name and no other installed
// application has that word as a key. Never-matched names stay unmatched.
GroupedResults runLinuxDeepScan(const AppInfo &app, const ScanContext &context);

// The lower-cased words of a name, split on anything but letters and
// digits and on lower-to-upper camelCase steps ("obsStudio-Plugin.so" is
// obs, studio, plugin, so).
std::vector<std::string> nameWords(std::string_view name);

} // namespace engine
