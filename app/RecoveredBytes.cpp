#include "app/RecoveredBytes.h"

#include "engine/FileItem.h"
#include "platform/FileSystem.h"

#include <string>
#include <unordered_set>

namespace app {

std::int64_t recoveredBytes(const std::vector<TrashedPair> &pairs) {
    std::unordered_set<std::string> all;
    for (const auto &pair : pairs)
        all.insert(pair.trashed.native());

    std::unordered_set<std::string> measured;
    std::int64_t total = 0;
    for (const auto &pair : pairs) {
        const std::string &here = pair.trashed.native();
        if (!measured.insert(here).second || pair.trashed == pair.original)
            continue; // the same location twice, or an item that was in the Trash already
        bool inside = false;
        for (auto slash = here.find('/', 1); slash != std::string::npos && !inside; slash = here.find('/', slash + 1))
            inside = all.count(here.substr(0, slash)) > 0;
        if (inside)
            continue; // measured with its folder
        const auto attributes = platform::readAttributes(pair.trashed);
        if (!attributes)
            continue;
        total += attributes->type == platform::FileType::directory ? engine::directorySize(pair.trashed)
                                                                   : attributes->size;
    }
    return total;
}

} // namespace app
