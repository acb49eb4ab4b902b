// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Which dpkg package installed each desktop entry, and the packages'
// versions (without the epoch, installed ones only), read from the admin
// folder (never by running dpkg).
using DpkgDatabase = PackageOwners;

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
