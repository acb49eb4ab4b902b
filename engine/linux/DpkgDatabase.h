// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Which dpkg package installed each desktop entry, and the packages'
// versions, read from the admin folder (never by running dpkg).
struct DpkgDatabase {
    // "/usr/share/applications/vim.desktop" -> "vim"
    std::unordered_map<std::string, std::string> packageOfPath;
    // package -> version without its epoch, for the packages above that are installed
    std::unordered_map<std::string, std::string> versionOf;
};

// One pass over info/*.list keeps the lines below `prefix`; then status gives
// the versions of those packages ("install ok installed" only).
DpkgDatabase readDpkgDatabase(const std::filesystem::path &admin, std::string_view prefix = "/usr/share/applications/");

// The packages dpkg's status calls installed, and those it keeps in state
// "rc" (removed, configuration files kept).
struct DpkgStatus {
    std::set<std::string> installed;
    std::set<std::string> configOnly;
};
DpkgStatus readDpkgStatus(const std::filesystem::path &admin);

// "2:9.0.1378-2" -> "9.0.1378-2": the epoch orders versions and is no part
// of the version a user knows.
std::string withoutEpoch(std::string_view version);

} // namespace engine
