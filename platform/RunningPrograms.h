// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// The executables of the running processes, from `processFolder`/<pid>/exe
// (the links /proc keeps); processes whose link cannot be read (another
// user's, or gone meanwhile) and executables already deleted are left out.
std::vector<std::string> runningExecutables(const std::filesystem::path &processFolder = "/proc");

// The first of `executables` that is `path` or lies inside it, comparing the
// path as written and with the links of its parent folder resolved (the
// kernel names an executable by its real path).
// `realParents`, when given, keeps each parent folder's resolved path for
// the next items of a batch (empty: it could not be resolved), so a batch
// resolves a folder once, not once per item.
std::optional<std::string> executableInside(const std::filesystem::path &path,
                                            const std::vector<std::string> &executables,
                                            std::unordered_map<std::string, std::string> *realParents = nullptr);

} // namespace platform
