#include "engine/DeepScan.h"

#include "engine/SearchKeys.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

GroupedResults runDeepScan(const AppInfo &app, const ScanContext &context) {
    GroupedResults results;
    const SearchKeys keys = SearchKeys::of(app);
    const auto &groups = context.locations.deepScanGroups;
    int folderCount = 0;
    for (const auto &group : groups)
        folderCount += int(group.folders.size());

    int counter = 0;
    std::unordered_set<std::string> reported;
    std::vector<std::string> roots;
    for (const auto &group : groups) {
        for (const auto &folder : group.folders)
            roots.push_back(folder.native());
    }
    platform::DirectoryWalker walker;
    std::string entryName;

    for (const auto &[groupCategory, folders] : groups) {
        std::vector<FileItem> items;
        for (const auto &folder : folders) {
            if (context.cancelled())
                return results;
            context.report(pathText(folder.native()), double(counter + 1) / folderCount);
            ++counter;
            if (keys.empty() || !platform::entryExists(folder))
                continue;
            walker.walk(folder, {.skipHidden = true, .enterPackages = false},
                [&](const platform::WalkEntry &entry) {
                    if (context.cancelled())
                        return platform::WalkAction::stop;
                    // A folder that has a walk of its own (Caches inside Library) is not
                    // entered here: everything below it would only be found twice.
                    const bool ownWalk = entry.isDirectory &&
                                         std::find(roots.begin(), roots.end(), entry.path) != roots.end();
                    const auto next = ownWalk ? platform::WalkAction::skipChildren : platform::WalkAction::proceed;
                    if (!context.exclusions.empty() && context.exclusions.matches(entry.path))
                        return next;
                    platform::lowerUtf8Into(entry.name, entryName);
                    if (!keys.matchesDeep(entryName, platform::deletingPathExtension(entryName)))
                        return next;
                    if (!reported.insert(entry.path).second)
                        return next;
                    const FileCategory category = categoryOfPath(context.locations, entry.path).value_or(groupCategory);
                    items.push_back(FileItem::makeAt(entry.path, pathText(entry.name), category, entry.parentFd,
                                                     std::string(entry.name).c_str()));
                    return next;
                },
                context.stop);
            if (context.cancelled())
                return results;
        }
        if (!items.empty()) {
            sortByName(items);
            results[groupCategory] = std::move(items);
        }
    }
    return results;
}

} // namespace engine
