// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QString>

#include <optional>

namespace engine {

// For an application Brushwick cannot move to the Trash itself, who removes
// it: the package manager for a package's app (naming the package), the
// software manager for a Flatpak app or a snap. Nothing for an app whose own
// files are among the results (AppImages, the user's own entries) and for
// macOS bundles.
std::optional<QString> linuxRemovalNote(const AppInfo &app);

} // namespace engine
