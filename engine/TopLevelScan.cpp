// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TopLevelScan.h"

#include "platform/FileSystem.h"

namespace engine {

namespace {
// Tests the top level of one folder; false when the scan was cancelled.
bool testFolderTop(const std::filesystem::path &folder, FileCategory category, const ScanContext &context,
                   const TopLevelTest &test, std::vector<FileItem> &items) {
    const auto names = platform::listDirectory(folder);
    if (!names)
        return true;
    for (const std::string &name : *names) {
        if (context.cancelled())
            return false;
        const std::filesystem::path url = folder / name;
        if (context.exclusions.matches(url.native()))
            continue;
        const MatchReason match = test(folder, name);
        if (match == MatchReason::unknown)
            continue;
        items.push_back(FileItem::make(url, pathText(name), category));
        items.back().match = match;
    }
    return true;
}
} // namespace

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
            if (!testFolderTop(folder, category, context, test, items))
                return results;
        }
        if (!items.empty()) {
            sortByName(items);
            results[category] = std::move(items);
        }
    }
    return results;
}

void addFolderTops(GroupedResults &results, const std::vector<CategoryFolders> &folders, const ScanContext &context,
                   const TopLevelTest &test) {
    for (const auto &[category, list] : folders) {
        std::vector<FileItem> items;
        for (const auto &folder : list) {
            if (context.cancelled() || !testFolderTop(folder, category, context, test, items))
                return;
        }
        if (items.empty())
            continue;
        auto &found = results[category];
        for (auto &item : items)
            found.push_back(std::move(item));
        sortByName(found);
    }
}

} // namespace engine
