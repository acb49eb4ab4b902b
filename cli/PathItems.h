// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"
#include "engine/Locations.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace cli {

// The place a path argument names: absolute, the parent's links and dot
// components resolved, the last component kept as given so that a link is
// itself the item. Nothing for "/", "." or "..", which are never moved.
// `resolved`, when given, keeps the folders already resolved (and the
// current folder) for the next arguments of one command.
struct ResolvedFolders {
    std::filesystem::path currentFolder;
    std::unordered_map<std::string, std::filesystem::path> folders; // empty: could not be resolved
};
std::optional<std::filesystem::path> targetPath(const std::string &argument, ResolvedFolders *resolved = nullptr);

struct PathItems {
    engine::GroupedResults files; // each path once, in the order given within a category
    std::string error;            // a usage error
};

// Found items for the paths of `trash PATH...`. A missing path still becomes
// an item: the trash flow reports it and fails the batch.
PathItems itemsForPaths(const std::vector<std::string> &arguments, const engine::Locations &locations);

} // namespace cli
