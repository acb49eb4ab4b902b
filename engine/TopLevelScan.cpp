#include "engine/TopLevelScan.h"

#include "platform/FileSystem.h"

namespace engine {

GroupedResults scanFolderTops(const ScanContext &context, int folderCount, const TopLevelTest &test) {
    GroupedResults results;
    int counter = 0;
    for (const auto &[category, folders] : context.locations.categoryPaths) {
        std::vector<FileItem> items;
        for (const auto &folder : folders) {
            if (context.cancelled())
                return results;
            context.report(pathText(folder.native()), double(counter + 1) / folderCount);
            ++counter;
            const auto names = platform::listDirectory(folder);
            if (!names)
                continue;
            for (const std::string &name : *names) {
                if (context.cancelled())
                    return results;
                const std::filesystem::path url = folder / name;
                if (context.exclusions.matches(url.native()))
                    continue;
                const MatchReason match = test(folder, name);
                if (match == MatchReason::unknown)
                    continue;
                items.push_back(FileItem::make(url, pathText(name), category));
                items.back().match = match;
            }
        }
        if (!items.empty()) {
            sortByName(items);
            results[category] = std::move(items);
        }
    }
    return results;
}

} // namespace engine
