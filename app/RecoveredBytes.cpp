// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecoveredBytes.h"

#include "engine/FileItem.h"
#include "platform/FileSystem.h"

#include <string_view>
#include <unordered_set>

namespace app {

std::int64_t recoveredBytes(const std::vector<TrashedPair> &pairs, bool mayNest) {
    std::unordered_set<std::string_view> all;
    if (mayNest) {
        all.reserve(pairs.size());
        for (const auto &pair : pairs)
            all.insert(pair.trashed);
    }

    std::unordered_set<std::string_view> measured;
    std::int64_t total = 0;
    for (const auto &pair : pairs) {
        const std::string &here = pair.trashed;
        if (!measured.insert(here).second || pair.trashed == pair.original)
            continue; // the same location twice, or an item that was in the Trash already
        if (mayNest && platform::hasAncestorIn(here, all))
            continue; // measured with its folder
        const auto attributes = platform::readAttributes(pair.trashed);
        if (!attributes)
            continue;
        total +=
            attributes->type == platform::FileType::directory ? engine::directorySize(pair.trashed) : attributes->size;
    }
    return total;
}

} // namespace app
