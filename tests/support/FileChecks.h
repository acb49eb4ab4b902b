// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

namespace fixtures {

void writeText(const std::filesystem::path &path, const std::string &text);
std::string readText(const std::filesystem::path &path);
// True when an entry stands at `path` (a dangling link counts).
bool standsAt(const std::filesystem::path &path);
// Names, types, modes and contents of a tree, as one hex digest.
std::string treeChecksum(const std::filesystem::path &root);

} // namespace fixtures
