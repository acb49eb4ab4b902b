// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/LinuxCatalogue.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {

// The reverse-DNS names something on this system still owns: every desktop
// id (hidden ones too), Flatpak app and runtime ids, earlier Flatpak ids,
// snap names, and the names of D-Bus services, metainfo files, GSettings
// schemas and systemd user units. Lower-cased.
class OwnedNames {
public:
    OwnedNames(const LinuxRoots &roots, const LinuxCatalogue &catalogue);

    // True when `name` (lower-cased) equals an owned name, or either is a
    // dot-boundary prefix of the other ("org.foo.app.plugins" and "org.foo").
    bool owns(std::string_view name) const;
    void add(std::string_view name);

private:
    std::set<std::string, std::less<>> names_;
};

} // namespace engine
