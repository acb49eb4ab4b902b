// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LinuxRoots.h"

namespace engine {

LinuxRoots LinuxRoots::make(platform::XdgEnvironment xdg, platform::SystemRoots system) {
    LinuxRoots roots{std::move(xdg), std::move(system), {}, {}, false, {}};
    roots.brushwickData = roots.xdg.dataHome / "Brushwick";
    roots.container = ContainerHome::check(roots.system, roots.xdg.home);
    roots.xdg.withExtraDataDirs({roots.flatpakUser() / "exports" / "share",
                                 roots.system.flatpakSystem / "exports" / "share", roots.system.snapDesktop});
    for (const auto &dir : roots.xdg.dataSearchOrder())
        roots.knownLocationFolders.push_back(dir / "brushwick" / "locations");
    return roots;
}

} // namespace engine
