// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecoveredBytes.h"

#include "engine/FileItem.h"
#include "platform/FileSystem.h"

#include <string_view>
#include <unordered_set>

namespace app {

namespace {
// What lies at `places`, each byte once: a place inside another place is
// measured with it, and a place given twice counts once.
std::int64_t bytesAt(const std::vector<std::string_view> &places, bool mayNest) {
    std::unordered_set<std::string_view> all;
    if (mayNest)
        all.insert(places.begin(), places.end());

    std::unordered_set<std::string_view> measured;
    std::int64_t total = 0;
    for (const std::string_view here : places) {
        if (!measured.insert(here).second)
            continue;
        if (mayNest && platform::hasAncestorIn(here, all))
            continue; // measured with its folder
        const std::string path(here);
        const auto attributes = platform::readAttributes(path);
        if (!attributes)
            continue;
        total += attributes->type == platform::FileType::directory ? engine::directorySize(path) : attributes->size;
    }
    return total;
}
} // namespace

std::int64_t recoveredBytes(const std::vector<TrashedPair> &pairs, bool mayNest) {
    std::vector<std::string_view> places;
    places.reserve(pairs.size());
    for (const auto &pair : pairs) {
        // An item that was in the Trash already freed nothing.
        if (pair.trashed != pair.original)
            places.push_back(pair.trashed);
    }
    return bytesAt(places, mayNest);
}

std::int64_t restoredBytes(const std::vector<std::string> &originals) {
    return bytesAt(std::vector<std::string_view>(originals.begin(), originals.end()), true);
}

} // namespace app
