#include "engine/DeepScan.h"

#include "engine/SearchKeys.h"
#include "engine/WideScan.h"
#include "platform/FileSystem.h"

namespace engine {

GroupedResults runDeepScan(const AppInfo &app, const ScanContext &context) {
    const SearchKeys keys = SearchKeys::of(app);
    WideScanRule rule;
    if (!keys.empty()) {
        rule = [&](const platform::WalkEntry &entry, std::string_view lowerName,
                   FileCategory group) -> std::optional<WideScanMatch> {
            const MatchReason reason = keys.deepMatch(lowerName, platform::deletingPathExtension(lowerName));
            if (reason == MatchReason::unknown)
                return std::nullopt;
            // Found by the walk of the whole library, an item still keeps the
            // category of the library folder it lies in.
            return WideScanMatch{categoryOfPath(context.locations, entry.path).value_or(group), reason};
        };
    }
    return runWideScan(context.locations.deepScanGroups, context, rule);
}

} // namespace engine
