// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/RememberedApps.h"

#include <QDateTime>
#include <QUuid>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// What an app left behind when the removal watcher saw it go: the app as it
// was recorded (its keys say which files are its own), and what a scan of
// them found then. Kept in Brushwick's data folder until the user reviews or
// dismisses it, so the window can offer it when no notification could.
struct RemovalFinding {
    QUuid id;
    RememberedApp app;
    QDateTime found; // UTC
    std::int64_t bytes = 0;
    int items = 0;
    bool notified = false; // a notification showed it
    bool operator==(const RemovalFinding &) const = default;
};

std::filesystem::path removalFindingsFile(const std::filesystem::path &brushwickData);

// The findings a record's bytes hold (the file's reader, for any bytes).
std::vector<RemovalFinding> parseRemovalFindings(const QByteArray &bytes);

// Newest last; nothing when the file is missing or damaged (a damaged entry
// is skipped). At most kMaxRemovalFindings are kept.
std::vector<RemovalFinding> readRemovalFindings(const std::filesystem::path &brushwickData);
std::optional<RemovalFinding> removalFinding(const std::filesystem::path &brushwickData, const QUuid &id);

// Each change is a read, change and whole write under a lock, since the
// watcher and the window both change the list. False when it was not stored.
bool addRemovalFinding(const std::filesystem::path &brushwickData, const RemovalFinding &finding);
bool markRemovalFindingNotified(const std::filesystem::path &brushwickData, const QUuid &id);
bool forgetRemovalFinding(const std::filesystem::path &brushwickData, const QUuid &id);

inline constexpr std::size_t kMaxRemovalFindings = 20;

// "Geany left 3.1 MB behind".
QString removalFindingText(const RemovalFinding &finding);

} // namespace engine
