// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/LinuxSystem.h"

#include <cstddef>

namespace fixtures {

// The application the Linux sample is built around: a Debian package whose
// files fill every XDG folder; the screenshots scan it.
inline constexpr const char *kLinuxSampleAppName = "Acme Editor";
inline constexpr const char *kLinuxSampleDesktopId = "acme-editor.desktop";
// The applications the sample's desktop lists: packages, Flatpak apps, snaps
// and the user's own entry for an AppImage.
inline constexpr int kLinuxSampleListedApps = 7;

// A plausible Linux desktop below `system`'s root: desktop entries with
// icons, a dpkg database naming the packages, Flatpak and snap installations,
// and in the home each application's settings, data, caches, state and
// sandbox folders, plus the leftovers of two applications that are gone (a
// removed package's and a Flatpak app's). `bulk` sparse files are spread over the main application's caches and data
// (a scan of it then takes long enough to be seen part-way). Deterministic.
void makeLinuxSampleHome(LinuxSystem &system, std::size_t bulk = 0);

} // namespace fixtures
