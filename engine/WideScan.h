// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"
#include "engine/Locations.h"
#include "engine/ScanContext.h"
#include "platform/DirectoryWalker.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A wide scan's verdict on an entry: the category that files its item and the test that found it.
struct WideScanMatch {
    FileCategory category;
    MatchReason reason;
};

// Decides whether an entry met by a wide scan is reported: nothing passes it
// over. `lowerName` is the entry's name in lower case, `group` the category
// of the folders being walked.
using WideScanRule = std::function<std::optional<WideScanMatch>(const platform::WalkEntry &entry,
                                                                std::string_view lowerName, FileCategory group)>;

// The walk the deep and leftover scans share. The folders of `groups` are
// walked in order, each as a whole tree without hidden entries or package
// contents; a folder that is itself one of them is left to its own walk.
// Progress is reported once per folder. Excluded entries are not reported
// (what lies below them still may be), each path is reported once, and the
// items come sorted by name under their group's category. A reported folder
// is measured in the same pass. With an empty rule nothing is walked, but
// progress is still reported.
GroupedResults runWideScan(const std::vector<CategoryFolders> &groups, const ScanContext &context,
                           const WideScanRule &rule);

} // namespace engine
