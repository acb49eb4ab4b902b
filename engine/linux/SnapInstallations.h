// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/LinuxRoots.h"

#include <QString>

#include <optional>
#include <set>
#include <string>

namespace engine {

// The snaps installed below the snap root, read from its folders only.
struct SnapState {
    std::set<std::string> names; // snaps with a "current" revision
    // False when snapd is there but its root cannot be read.
    bool known = true;
    // False when snap is wholly absent: no program, no snapd state, no root.
    bool present = false;
};

SnapState readSnapState(const platform::SystemRoots &system);

// What meta/snap.yaml of the current revision says.
struct SnapFacts {
    std::optional<QString> version;
    bool strict = true; // confinement other than "classic"
};
SnapFacts readSnapFacts(const platform::SystemRoots &system, const std::string &name);

} // namespace engine
