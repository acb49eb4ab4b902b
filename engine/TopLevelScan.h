// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"
#include "engine/MatchReason.h"
#include "engine/ScanContext.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Why an entry at the top of a library folder is reported; `unknown` when it
// is not.
using TopLevelTest = std::function<MatchReason(const std::filesystem::path &folder, const std::string &name)>;

// The walk the related-file and leftover scans share: the top level of each
// category folder, in order, each folder reported as progress (the first
// `folderCount` steps of the scan). Excluded entries are never tested; what
// `test` matches is reported under the folder's category, sorted by name. A
// cancelled scan ends with what it has found so far.
GroupedResults scanFolderTops(const ScanContext &context, int folderCount, const TopLevelTest &test);

// The same test over more folders without progress reports (quick listings
// after the main walk): matches join `results` under each folder's category,
// which stays sorted by name.
void addFolderTops(GroupedResults &results, const std::vector<CategoryFolders> &folders, const ScanContext &context,
                   const TopLevelTest &test);

} // namespace engine
