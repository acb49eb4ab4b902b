// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One package installed or removed, as a package manager's history log
// records it.
struct PackageEvent {
    enum class Action { installed, removed };
    Action action = Action::installed;
    std::string name;
    QDate date;
    bool operator==(const PackageEvent &) const = default;
};

// A package name as the logs write it: letters, digits and "@._+-", at
// most 256 bytes, not starting with "-" or ".". Anything else is no package.
bool isLoggedPackageName(std::string_view name);

// A line of /var/log/pacman.log: "[2024-01-15T10:00:00+0100] [ALPM] removed
// vim (9.0-1)" (and the older "[2019-01-01 10:00]" stamp). Installed,
// reinstalled, upgraded and downgraded count as installed. Nothing for any
// other line.
std::optional<PackageEvent> pacmanLogEvent(std::string_view line);

// A line of zypper's /var/log/zypp/history: "2024-01-15 10:00:00|remove
// |vim|9.0-1.1|x86_64|root@host|" (the action is padded with blanks).
// Nothing for comments, repository and command lines, or any other line.
std::optional<PackageEvent> zypperHistoryEvent(std::string_view line);

} // namespace platform
