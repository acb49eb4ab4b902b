// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SystemRoots.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The package manager families the Linux layout reads.
enum class PackageFamily { dpkg, rpm, pacman };

// Which package installed each file, and the packages' versions.
struct PackageOwners {
    // "/usr/share/applications/vim.desktop" -> "vim"
    std::unordered_map<std::string, std::string> packageOfPath;
    // package -> version as users know it (no epoch), for the packages above
    std::unordered_map<std::string, std::string> versionOf;
};

// A package a history or the database says was removed.
struct PackageRemoval {
    std::string name;
    QDate date;          // its last removal; invalid when the database keeps it without a date
    bool purged = false; // that removal took its configuration too
    bool operator==(const PackageRemoval &) const = default;
};

// What the catalogue, the leftover scan and the uninstaller ask of the
// system's package manager, read from its own files (never by running it).
// Every answer is read afresh; unreadable files answer nothing.
class PackageDatabase {
public:
    virtual ~PackageDatabase() = default;
    virtual PackageFamily family() const = 0;

    // The owners of the files whose paths start with `prefix`, or with any of `prefixes`.
    PackageOwners owners(std::string_view prefix) const { return ownersBelow({std::string(prefix)}); }
    virtual PackageOwners ownersBelow(const std::vector<std::string> &prefixes) const = 0;
    // The names of the installed packages.
    virtual std::set<std::string> installed() const = 0;
    // Packages removed from this system, by the history the family keeps
    // (installed ones may be among them: callers check).
    virtual std::vector<PackageRemoval> removals() const = 0;
    // Files still recorded for a removed package (dpkg keeps the list of a
    // package whose configuration stays); none elsewhere.
    virtual std::vector<std::string> remainingFiles(const std::string &package) const;
    // Why `package` must stay installed; nothing when it may go.
    virtual std::optional<QString> protection(const std::string &package) const = 0;

    // What this system calls one of its packages ("package", "RPM package"),
    // in English: a sentence for the user is worded whole for each family().
    virtual QString packageKind() const = 0;
    // The command that installs `package` again, as its own tool says it.
    virtual QString reinstallCommand(const QString &package) const = 0;
};

// The package database of the system at `roots`, chosen by what exists
// there, never by the distribution's name: dpkg's status, the rpm
// database, pacman's local database. When several exist, the one owning
// most files in /usr/bin; nothing when none does.
std::unique_ptr<PackageDatabase> openPackageDatabase(const platform::SystemRoots &roots);

// Why the running kernel or systemd needs `package`, from the database's
// owners of their files: "linux holds the running kernel (6.6.1-arch1-1)".
// Nothing when it owns neither.
std::optional<QString> runningSystemNeeds(const PackageDatabase &database, const platform::SystemRoots &roots,
                                          const std::string &package);

} // namespace engine
