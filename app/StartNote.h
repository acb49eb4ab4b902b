// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QString>

namespace app {

// What the start panel says about the action that ended on it: a leftover
// scan that found nothing, or an undo that put files back (and, after an
// uninstall, what stays removed). It lasts until the state moves on.
struct StartNote {
    enum class Kind { none, noLeftovers, undone };
    Kind kind = Kind::none;
    // Undone: the items put back, and those that could not come back.
    int itemsBack = 0;
    int itemsNotBack = 0;
    // Undone after an uninstall: the command that installs it again, and what
    // was removed: who removed it and its package name (or snap, or Flatpak
    // id), as a sentence that names it is whole for each package system.
    QString reinstallCommand;
    engine::AppOrigin removedOrigin = engine::AppOrigin::package;
    QString removedName;

    bool operator==(const StartNote &) const = default;
};

} // namespace app
