// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LinuxRoots.h"

namespace engine {

LinuxRoots LinuxRoots::make(platform::XdgEnvironment xdg, platform::SystemRoots system) {
    LinuxRoots roots{std::move(xdg), std::move(system), {}, {}};
    roots.brushwickData = roots.xdg.dataHome / "Brushwick";
    roots.container = ContainerHome::check(roots.system, roots.xdg.home);
    roots.xdg.withExtraDataDirs({roots.flatpakUser() / "exports" / "share",
                                 roots.system.flatpakSystem / "exports" / "share", roots.system.snapDesktop});
    return roots;
}

} // namespace engine
