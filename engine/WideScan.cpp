// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WideScan.h"

#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
bool isReported(const GroupedResults &results, const std::vector<FileItem> &current, std::string_view path) {
    const auto samePath = [&](const FileItem &item) { return item.path == path; };
    if (std::any_of(current.begin(), current.end(), samePath))
        return true;
    for (const auto &[category, list] : results) {
        if (std::any_of(list.begin(), list.end(), samePath))
            return true;
    }
    return false;
}
} // namespace

GroupedResults runWideScan(const std::vector<CategoryFolders> &groups, const ScanContext &context,
                           const WideScanRule &rule) {
    GroupedResults results;
    std::vector<std::string> roots;
    for (const auto &group : groups) {
        for (const auto &folder : group.folders)
            roots.push_back(folder.native());
    }
    const int folderCount = int(roots.size());
    int counter = 0;
    // Hashes of the reported paths, not a second copy of each: a hit is
    // checked against the items themselves. Paths repeat only where walks
    // overlap, which the own-walk rule below leaves rare.
    std::unordered_set<std::size_t> reportedHashes;
    platform::DirectoryWalker walker;
    std::string lowerName;

    for (const auto &[groupCategory, folders] : groups) {
        std::vector<FileItem> items;
        // Reported folders the walk has not yet left, by path: index in `items`.
        std::unordered_map<std::string, size_t> unmeasured;

        const auto visit = [&, group = groupCategory](const platform::WalkEntry &entry) {
            if (context.cancelled())
                return platform::WalkAction::stop;
            // A folder that has a walk of its own (Caches inside Library, ByHost inside
            // Preferences) is not entered here: everything below it would be found twice.
            const bool ownWalk = entry.isDirectory && std::find(roots.begin(), roots.end(), entry.path) != roots.end();
            const auto next = ownWalk ? platform::WalkAction::skipChildren : platform::WalkAction::proceed;
            if (!context.exclusions.empty() && context.exclusions.matches(entry.path))
                return next;
            platform::lowerUtf8Into(entry.name, lowerName);
            const std::optional<WideScanMatch> match = rule(entry, lowerName, group);
            if (!match)
                return next;
            if (!reportedHashes.insert(std::hash<std::string_view>{}(entry.path)).second &&
                isReported(results, items, entry.path))
                return next;
            items.push_back(FileItem::makeUnmeasuredAt(entry.path, pathText(entry.name), match->category,
                                                       entry.parentFd, entry.name.data(), entry.attributes));
            items.back().match = match->reason;
            if (!entry.isDirectory)
                return next;
            unmeasured.emplace(entry.path, items.size() - 1);
            return ownWalk ? platform::WalkAction::measureOnly : platform::WalkAction::measure;
        };
        const auto measured = [&](const std::string &path, std::int64_t bytes) {
            const auto found = unmeasured.find(path);
            if (found == unmeasured.end())
                return;
            items[found->second].setSize(bytes);
            unmeasured.erase(found);
        };

        for (const auto &folder : folders) {
            if (context.cancelled())
                return results;
            context.report(pathText(folder.native()), double(counter + 1) / folderCount);
            ++counter;
            if (!rule || !platform::entryExists(folder))
                continue;
            walker.walk(folder, {.skipHidden = true, .enterPackages = false}, visit, measured, context.stop);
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
