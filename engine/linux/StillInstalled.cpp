// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/StillInstalled.h"

#include "engine/linux/FlatpakInstallations.h"
#include "engine/linux/IdentityKeys.h"
#include "engine/linux/PackageDatabase.h"
#include "engine/linux/SnapInstallations.h"
#include "platform/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
namespace fs = std::filesystem;

// Links followed: the search path is full of them (alternatives).
bool isExecutableFile(const fs::path &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

StillInstalled::StillInstalled(const LinuxRoots &roots) {
    if (const auto database = openPackageDatabase(roots.system))
        packages_ = database->installed();
    for (const auto &dir : roots.xdg.searchPath) {
        const auto names = platform::listDirectory(dir);
        if (!names)
            continue;
        for (const auto &name : *names) {
            if (!programs_.contains(name) && isExecutableFile(dir / name))
                programs_.insert(name);
        }
    }
    const auto flatpak = readFlatpakState(roots);
    const auto snap = readSnapState(roots.system);
    const auto addKeys = [this](const auto &names) {
        for (const auto &name : names) {
            if (const auto key = normalizedKey(name))
                keys_.insert(*key);
        }
    };
    addKeys(packages_);
    addKeys(flatpak.appIds);
    addKeys(snap.names);
    addKeys(programs_);
}

bool StillInstalled::program(const std::string &program) const {
    if (program.empty())
        return false;
    if (program.front() == '/')
        return isExecutableFile(program);
    return program.find('/') == std::string::npos && programs_.contains(program);
}

bool StillInstalled::key(std::string_view key) const {
    return keys_.contains(std::string(key));
}

} // namespace engine
