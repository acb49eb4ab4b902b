// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An application Brushwick once listed: its identifier, name, the keys
// (strong and exec rank) that its files were named by, and the programs its
// launchers started (records made before programs were kept have none).
struct RememberedApp {
    QString identifier;
    QString name;
    std::vector<std::string> keys;
    std::vector<std::string> programs; // as the launchers wrote them: a path or a file name
    bool operator==(const RememberedApp &) const = default;
};

// The file in Brushwick's data folder that keeps them.
std::filesystem::path rememberedAppsFile(const std::filesystem::path &brushwickData);

// Every app recorded so far; empty when the file is missing or unreadable.
std::vector<RememberedApp> readRememberedApps(const std::filesystem::path &brushwickData);

// The record of one listed app; nothing for an app without strong or exec keys.
std::optional<RememberedApp> rememberedAppOf(const AppInfo &app);

// A list of such records in `file` (the same format): read bounded, written
// whole; reading a missing or damaged file gives nothing.
std::vector<RememberedApp> readAppRecords(const std::filesystem::path &file);
bool writeAppRecords(const std::filesystem::path &file, const std::vector<RememberedApp> &apps);

// Adds or refreshes `apps` in the record (apps never leave it: a gone app is
// what the leftover scan looks for). Writes only when something changed;
// failures are ignored (the record is best effort).
void rememberApps(const std::filesystem::path &brushwickData, const std::vector<AppInfo> &apps);

} // namespace engine
