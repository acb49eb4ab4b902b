// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/LinuxRoots.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What the Flatpak installations say, read from their folders only: the
// user's, the system's and each installations.d/*.conf "Path=".
struct FlatpakState {
    std::vector<std::filesystem::path> installations; // those that exist
    std::set<std::string> appIds;                     // apps with a current deployment
    std::set<std::string> runtimeIds;                 // runtimes (and extensions)
    // False when an installation that should be there cannot be read (a
    // configured path that is missing or unmounted, an unreadable folder):
    // then nobody can say which apps are gone.
    bool known = true;
    // False when Flatpak is wholly absent: no program and no installation.
    bool present = false;
};

FlatpakState readFlatpakState(const LinuxRoots &roots);

// The app's version: the first <release> of its metainfo in the first
// installation that has it current; nothing when none says.
std::optional<QString> flatpakAppVersion(const FlatpakState &state, const std::string &appId);

// The first installation in which `appId` has a current deployment.
std::optional<std::filesystem::path> flatpakAppInstallation(const FlatpakState &state, const std::string &appId);

// An application id as Flatpak allows them: at least three dot-separated
// parts of A-Z a-z 0-9 _ (and "-" outside the last), none starting with a digit.
bool isValidFlatpakId(std::string_view id);

// The first <release version="..."> of a metainfo (or appdata) file.
std::optional<QString> firstReleaseVersion(const std::filesystem::path &metainfo);

} // namespace engine
