// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where this machine keeps the facts the Linux layout reads: Flatpak
// installations, snaps, the package databases, systemd user units, and whether
// we run inside a container. Nothing is ever run to learn them; tests build
// a whole system below a temporary folder and pass SystemRoots::under(it).
struct SystemRoots {
    // Prefix of every path below ("" on this machine). A path recorded by a
    // package database ("/usr/share/applications/x.desktop") lies at root + path.
    std::filesystem::path root;
    std::filesystem::path flatpakSystem;                 // /var/lib/flatpak
    std::filesystem::path flatpakInstallationsConfig;    // /etc/flatpak/installations.d
    std::filesystem::path flatpakProgram;                // /usr/bin/flatpak
    std::filesystem::path snapRoot;                      // /snap
    std::filesystem::path snapdState;                    // /var/lib/snapd
    std::filesystem::path snapDesktop;                   // /var/lib/snapd/desktop
    std::filesystem::path snapProgram;                   // /usr/bin/snap
    std::filesystem::path dpkgAdmin;                     // /var/lib/dpkg
    std::vector<std::filesystem::path> systemdUserUnits; // /etc/systemd/user, /usr/lib/systemd/user, ...
    std::filesystem::path aptLogs;                       // /var/log/apt (history.log and its rotations)
    // The rpm database's folder, where rpmdb.sqlite is; the first that has one counts.
    std::vector<std::filesystem::path> rpmDatabases; // /usr/lib/sysimage/rpm, /var/lib/rpm
    std::filesystem::path dnfHistory;                // /var/lib/dnf/history.sqlite
    std::filesystem::path dnf5History;               // /usr/lib/sysimage/libdnf5/transaction_history.sqlite
    std::filesystem::path dnfProtected;              // /etc/dnf/protected.d
    std::filesystem::path zyppHistory;               // /var/log/zypp/history
    std::filesystem::path pacmanDatabase;            // /var/lib/pacman (local/ holds the installed packages)
    std::filesystem::path pacmanLog;                 // /var/log/pacman.log
    std::filesystem::path pacmanConfig;              // /etc/pacman.conf
    // The running kernel's release ("6.1.0-13-amd64"): uname's on this
    // machine, /proc/sys/kernel/osrelease below another root.
    std::string kernelRelease;
    std::filesystem::path mountInfo; // /proc/self/mountinfo
    // What says this process runs in a container or sandbox (a marker file's
    // path, or "$container=VALUE"); nothing on a plain host. The host's
    // installations are hidden from a container, so what is installed is unknown.
    std::optional<std::string> container;

    static SystemRoots ofThisMachine();
    // Every path below `root`; the container check looks for the marker files
    // below `root` only (the $container variable is not read).
    static SystemRoots under(const std::filesystem::path &root);

    // Where a path named by the system (absolute) lies on disk.
    std::filesystem::path onDisk(std::string_view systemPath) const;
};

// The first container or sandbox marker below `root` ("/.flatpak-info",
// "/run/.containerenv", "/run/.toolboxenv", "/.dockerenv"), as its system path.
// A toolbox also has /run/.containerenv: its own marker comes first.
std::optional<std::string> containerMarkerBelow(const std::filesystem::path &root);

} // namespace platform
