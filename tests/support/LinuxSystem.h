// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Locations.h"
#include "engine/linux/LinuxRoots.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fixtures {

// A whole Linux system below one temporary folder: a home with its XDG
// folders, system data folders, Flatpak and snap roots and a dpkg database.
// Every path it answers is absolute; nothing outside `root` is touched.
class LinuxSystem {
public:
    explicit LinuxSystem(std::filesystem::path root);

    const std::filesystem::path &root() const { return root_; }
    std::filesystem::path home() const { return root_ / "home"; }
    std::filesystem::path config() const { return home() / ".config"; }
    std::filesystem::path data() const { return home() / ".local/share"; }
    std::filesystem::path cache() const { return home() / ".cache"; }
    std::filesystem::path state() const { return home() / ".local/state"; }
    // root/usr/share, the system data folder packages install into.
    std::filesystem::path usrShare() const { return root_ / "usr/share"; }
    // root + a path as the system names it ("/usr/bin/foo").
    std::filesystem::path sys(const std::string &systemPath) const;

    // A desktop entry below an applications folder; `lines` follow the group header.
    std::filesystem::path userEntry(const std::string &relative, const std::string &lines);
    std::filesystem::path systemEntry(const std::string &relative, const std::string &lines);
    std::filesystem::path entryIn(const std::filesystem::path &dataFolder, const std::string &relative,
                                  const std::string &lines);

    // A dpkg package owning `systemPaths`, recorded in info/NAME[:ARCH].list and status.
    void dpkgPackage(const std::string &name, const std::string &version, const std::vector<std::string> &systemPaths,
                     const std::string &architecture = {});
    // A package dpkg keeps in state "rc" (removed, configuration files kept), with its remaining list.
    void dpkgConfigOnly(const std::string &name, const std::string &version,
                        const std::vector<std::string> &systemPaths);
    // Drops every stanza of `name` from dpkg's status (as a purge leaves it).
    void dpkgForget(const std::string &name);
    // Gives the installed package `name` another priority ("required").
    void dpkgPriority(const std::string &name, const std::string &priority);
    // A file of apt's history in /var/log/apt: plain, or gzip-compressed when `name` ends in ".gz".
    void aptHistory(const std::string &name, const std::string &text);
    // /proc/self/mountinfo with one line per mount point: "MOUNT_POINT ROOT".
    void mounts(const std::vector<std::pair<std::string, std::string>> &mountPointAndRoot);
    // A Flatpak app deployed in the user's or the system installation (or the
    // one at `installation`), with its exported entry and metainfo release.
    std::filesystem::path flatpakApp(const std::string &id, const std::string &version, const std::string &entryLines,
                                     bool user = false);
    void flatpakAppIn(const std::filesystem::path &installation, const std::string &id);
    void flatpakRuntime(const std::string &id);
    // A snap with its current revision, meta/snap.yaml and desktop entry.
    std::filesystem::path snap(const std::string &name, const std::string &version, const std::string &entryLines,
                               const std::string &confinement = "strict");

    // Files and folders below the root; parents made.
    std::filesystem::path file(const std::filesystem::path &path, const std::string &text = "x");
    std::filesystem::path folder(const std::filesystem::path &path);
    std::filesystem::path executable(const std::filesystem::path &path);
    // Sets the modification time of `path` (and of what lies directly in it) `days` ago.
    void age(const std::filesystem::path &path, int days);

    // The environment's variables; the base ones point into the home, the
    // data folders are root/usr/local/share and root/usr/share.
    std::map<std::string, std::string> variables;
    engine::LinuxRoots roots() const;
    engine::Locations locations() const;

private:
    std::filesystem::path root_;
    std::string status_;
};

} // namespace fixtures
