#include "engine/RelatedFileScan.h"

#include "engine/SearchKeys.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

namespace engine {

GroupedResults runRelatedFileScan(const AppInfo &app, const ScanContext &context) {
    GroupedResults results;
    const SearchKeys keys = SearchKeys::of(app);
    const int folderCount = context.locations.categoryFolderCount();
    int counter = 0;
    std::string entryName;
    // The bundle is listed once, as the last item; a bundle that sits in one
    // of the library folders is not listed there as well.
    const std::string bundlePath = platform::withoutTrailingSlashes(app.path.native());

    for (const auto &[category, folders] : context.locations.categoryPaths) {
        std::vector<FileItem> items;
        for (const auto &folder : folders) {
            if (context.cancelled())
                return results;
            context.report(pathText(folder.native()), double(counter + 1) / folderCount);
            ++counter;
            if (!platform::entryExists(folder) || keys.empty())
                continue;
            const auto names = platform::listDirectory(folder);
            if (!names)
                continue;
            for (const std::string &name : *names) {
                if (context.cancelled())
                    return results;
                const std::filesystem::path url = folder / name;
                if (url.native() == bundlePath || context.exclusions.matches(url.native()))
                    continue;
                platform::lowerUtf8Into(name, entryName);
                const MatchReason match = keys.relatedMatch(entryName, platform::deletingPathExtension(entryName));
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

    if (context.cancelled())
        return results;
    context.report(pathText(app.path.filename().native()), 1.0);
    auto &other = results[FileCategory::other];
    other.push_back(FileItem::make(app.path, app.name + QStringLiteral(".app"), FileCategory::other));
    other.back().match = MatchReason::bundleItself;
    return results;
}

} // namespace engine
