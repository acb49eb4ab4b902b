// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Locations.h"

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

// The lower-cased identity of one installed application, as its files are
// matched against it.
struct AppIdentity {
    std::string identifierKey;
    std::string nameKey;
};

// Calls `visit` with every bundle anywhere below the application folders
// (packages and hidden folders are not entered; a hidden bundle at the top
// counts, as the catalogue lists it; a linked bundle counts too).
void forEachInstalledBundle(const Locations &locations, std::stop_token stop,
                            const std::function<void(const std::filesystem::path &bundle)> &visit);

// The identities of the bundles forEachInstalledBundle meets that have an
// identifier, each identifier once.
std::vector<AppIdentity> installedIdentities(const Locations &locations, std::stop_token stop = {});

} // namespace engine
