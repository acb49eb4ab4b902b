#include "engine/LeftoverScan.h"

#include "engine/BundleReader.h"
#include "engine/WideScan.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <algorithm>

namespace engine {

namespace {
// Code points, not bytes: a name of six letters is six long in any script.
size_t characterCount(std::string_view utf8) {
    return size_t(std::count_if(utf8.begin(), utf8.end(),
                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool hasTeamPrefix(std::string_view name) {
    if (name.size() < 12 || name[10] != '.')
        return false;
    return std::all_of(name.begin(), name.begin() + 10, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

bool matchesInstalledIdentifier(std::string_view name, std::string_view id) {
    if (id.empty())
        return false;
    if (name.starts_with(id) && (name.size() == id.size() || name[id.size()] == '.'))
        return true;
    constexpr std::string_view group = "group.";
    return name.starts_with(group) && name.substr(group.size()).starts_with(id);
}
} // namespace

bool belongsToInstalled(std::string_view name, const std::unordered_set<std::string> &installed) {
    const std::string_view teamless = hasTeamPrefix(name) ? name.substr(11) : std::string_view();
    for (const std::string &id : installed) {
        if (matchesInstalledIdentifier(name, id))
            return true;
        if (!teamless.empty() && matchesInstalledIdentifier(teamless, id))
            return true;
    }
    return false;
}

std::unordered_set<std::string> installedBundleIdentifiers(const Locations &locations, std::stop_token stop) {
    std::unordered_set<std::string> installed;
    platform::DirectoryWalker walker;
    for (const auto &folder : locations.applicationFolders) {
        walker.walk(folder, {.skipHidden = false, .enterPackages = false},
            [&](const platform::WalkEntry &entry) {
                // The catalogue lists hidden bundles at the top level, so they count
                // here too; hidden folders are not entered.
                if (entry.name.starts_with('.') && !(entry.depth == 1 && entry.name.ends_with(".app")))
                    return platform::WalkAction::skipChildren;
                // A linked bundle counts too: the catalogue lists it as installed.
                if (entry.name.ends_with(".app")) {
                    if (auto identifier = bundleIdentifier(entry.path))
                        installed.insert(platform::lowerUtf8(*identifier));
                }
                return platform::WalkAction::proceed;
            },
            stop);
    }
    return installed;
}

GroupedResults runLeftoverScan(const QSet<QString> &systemBundlePrefixes, const ScanContext &context) {
    std::vector<std::string> lowered;
    for (const QString &prefix : systemBundlePrefixes)
        lowered.push_back(platform::lowerUtf8(prefix));
    // A prefix that starts with another one decides nothing that one does not
    // (com.apple.dock after com.apple.): only the shortest are tested.
    std::vector<std::string> systemPrefixes;
    for (const std::string &prefix : lowered) {
        if (std::none_of(lowered.begin(), lowered.end(), [&](const std::string &other) {
                return other.size() < prefix.size() && prefix.starts_with(other);
            }))
            systemPrefixes.push_back(prefix);
    }

    const auto installed = installedBundleIdentifiers(context.locations, context.stop);

    const auto rule = [&](const platform::WalkEntry &, std::string_view lowerName,
                          FileCategory group) -> std::optional<WideScanMatch> {
        const std::string_view baseName = platform::deletingPathExtension(lowerName);
        if (characterCount(baseName) < 6 || baseName.starts_with('.'))
            return std::nullopt;
        if (std::count(baseName.begin(), baseName.end(), '.') < 2)
            return std::nullopt;
        // The full name too: group.com.apple.notes has the base name group.com.apple.
        for (const std::string &prefix : systemPrefixes) {
            if (baseName.starts_with(prefix) || lowerName.starts_with(prefix))
                return std::nullopt;
        }
        if (belongsToInstalled(baseName, installed) || belongsToInstalled(lowerName, installed))
            return std::nullopt;
        return WideScanMatch{group, MatchReason::orphanedIdentifier};
    };
    return runWideScan(context.locations.categoryPaths, context, rule);
}

} // namespace engine
