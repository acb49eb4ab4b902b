#include "engine/RelatedFileScan.h"

#include "engine/SearchKeys.h"
#include "engine/TopLevelScan.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

namespace engine {

GroupedResults runRelatedFileScan(const AppInfo &app, const ScanContext &context) {
    const SearchKeys keys = SearchKeys::of(app);
    std::string entryName;
    // The bundle is listed once, as the last item; a bundle that sits in one
    // of the library folders is not listed there as well.
    const std::filesystem::path bundle(platform::withoutTrailingSlashes(app.path.native()));
    const std::string bundleName = bundle.filename().native();
    const std::string bundleFolder = bundle.parent_path().native();
    const auto test = [&](const std::filesystem::path &folder, const std::string &name) {
        if (keys.empty() || (name == bundleName && folder.native() == bundleFolder))
            return MatchReason::unknown;
        platform::lowerUtf8Into(name, entryName);
        return keys.relatedMatch(entryName, platform::deletingPathExtension(entryName));
    };
    GroupedResults results = scanFolderTops(context, context.locations.categoryFolderCount(), test);

    if (context.cancelled())
        return results;
    context.report(pathText(app.path.filename().native()), 1.0);
    auto &other = results[FileCategory::other];
    other.push_back(FileItem::make(app.path, app.name + QStringLiteral(".app"), FileCategory::other));
    other.back().match = MatchReason::bundleItself;
    return results;
}

} // namespace engine
