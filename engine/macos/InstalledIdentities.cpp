// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macos/InstalledIdentities.h"

#include "engine/macos/BundleReader.h"
#include "platform/DirectoryWalker.h"
#include "platform/TextCase.h"

#include <unordered_set>

namespace engine {

void forEachInstalledBundle(const Locations &locations, std::stop_token stop,
                            const std::function<void(const std::filesystem::path &bundle)> &visit) {
    platform::DirectoryWalker walker;
    for (const auto &folder : locations.applicationFolders) {
        walker.walk(
            folder, {.skipHidden = false, .enterPackages = false},
            [&](const platform::WalkEntry &entry) {
                // The catalogue lists hidden bundles at the top level, so they count
                // here too; hidden folders are not entered.
                if (entry.name.starts_with('.') && !(entry.depth == 1 && entry.name.ends_with(".app")))
                    return platform::WalkAction::skipChildren;
                // A linked bundle counts too: the catalogue lists it as installed.
                if (entry.name.ends_with(".app"))
                    visit(std::filesystem::path(entry.path));
                return platform::WalkAction::proceed;
            },
            stop);
    }
}

std::vector<AppIdentity> installedIdentities(const Locations &locations, std::stop_token stop) {
    std::vector<AppIdentity> identities;
    std::unordered_set<std::string> seen;
    forEachInstalledBundle(locations, stop, [&](const std::filesystem::path &bundle) {
        const auto app = appInfoFromBundle(bundle, false);
        if (!app)
            return;
        AppIdentity identity{platform::lowerUtf8(app->appId), platform::lowerUtf8(app->name)};
        if (seen.insert(identity.identifierKey).second)
            identities.push_back(std::move(identity));
    });
    return identities;
}

} // namespace engine
