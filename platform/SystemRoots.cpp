// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemRoots.h"

#include "platform/FileSystem.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace platform {

namespace {
namespace fs = std::filesystem;
} // namespace

fs::path SystemRoots::onDisk(std::string_view systemPath) const {
    return fs::path(root.native() + std::string(systemPath));
}

std::optional<std::string> containerMarkerBelow(const fs::path &root) {
    const std::string prefix = withoutTrailingSlashes(root.native()) == "/" ? std::string() : root.native();
    for (const char *marker : {"/.flatpak-info", "/run/.toolboxenv", "/run/.containerenv", "/.dockerenv"}) {
        if (entryExists(fs::path(prefix + marker)))
            return std::string(marker);
    }
    return std::nullopt;
}

SystemRoots SystemRoots::under(const fs::path &rootIn) {
    SystemRoots roots;
    const std::string clean = withoutTrailingSlashes(rootIn.native());
    roots.root = clean == "/" ? std::string() : clean;
    roots.flatpakSystem = roots.onDisk("/var/lib/flatpak");
    roots.flatpakInstallationsConfig = roots.onDisk("/etc/flatpak/installations.d");
    roots.flatpakProgram = roots.onDisk("/usr/bin/flatpak");
    roots.snapRoot = roots.onDisk("/snap");
    roots.snapdState = roots.onDisk("/var/lib/snapd");
    roots.snapDesktop = roots.onDisk("/var/lib/snapd/desktop");
    roots.snapProgram = roots.onDisk("/usr/bin/snap");
    roots.dpkgAdmin = roots.onDisk("/var/lib/dpkg");
    for (const char *folder : {"/etc/systemd/user", "/usr/local/lib/systemd/user", "/usr/lib/systemd/user",
                               "/lib/systemd/user", "/usr/share/systemd/user"})
        roots.systemdUserUnits.push_back(roots.onDisk(folder));
    roots.aptLogs = roots.onDisk("/var/log/apt");
    roots.rpmDatabases = {roots.onDisk("/usr/lib/sysimage/rpm"), roots.onDisk("/var/lib/rpm")};
    roots.dnfHistory = roots.onDisk("/var/lib/dnf/history.sqlite");
    roots.dnf5History = roots.onDisk("/usr/lib/sysimage/libdnf5/transaction_history.sqlite");
    roots.dnfProtected = roots.onDisk("/etc/dnf/protected.d");
    roots.zyppHistory = roots.onDisk("/var/log/zypp/history");
    roots.pacmanDatabase = roots.onDisk("/var/lib/pacman");
    roots.pacmanLog = roots.onDisk("/var/log/pacman.log");
    roots.pacmanConfig = roots.onDisk("/etc/pacman.conf");
    if (const auto release = readFileBytes(roots.onDisk("/proc/sys/kernel/osrelease"), 256))
        roots.kernelRelease = release->trimmed().toStdString();
    roots.mountInfo = roots.onDisk("/proc/self/mountinfo");
    roots.container = containerMarkerBelow(rootIn);
    return roots;
}

SystemRoots SystemRoots::ofThisMachine() {
    SystemRoots roots = under("/");
    if (struct utsname name{}; ::uname(&name) == 0)
        roots.kernelRelease = name.release;
    // Where flatpak itself keeps the system installation: the one its system
    // helper removes from, so the one the catalogue must list.
    if (const char *flatpakSystem = std::getenv("FLATPAK_SYSTEM_DIR"); flatpakSystem && *flatpakSystem == '/')
        roots.flatpakSystem = flatpakSystem;
    // Distrobox names its container in the environment of what runs inside it.
    if (const char *distrobox = std::getenv("CONTAINER_ID"); roots.container && distrobox && *distrobox)
        roots.container = std::string("$CONTAINER_ID=") + distrobox;
    if (!roots.container) {
        const char *variable = std::getenv("container");
        if (variable && *variable)
            roots.container = std::string("$container=") + variable;
    }
    return roots;
}

} // namespace platform
