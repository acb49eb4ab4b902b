// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/LinuxAppFacts.h"

#include <cassert>

namespace engine {

namespace {
// Held only through a pointer to const LayoutFacts; made non-const, so that
// editLinuxFacts may change one no other AppInfo shares.
struct LinuxLayoutFacts final : LayoutFacts {
    explicit LinuxLayoutFacts(LinuxAppFacts facts) : facts(std::move(facts)) {}
    Layout layout() const override { return Layout::linuxDesktop; }
    bool equals(const LayoutFacts &other) const override {
        return other.layout() == Layout::linuxDesktop && static_cast<const LinuxLayoutFacts &>(other).facts == facts;
    }
    LinuxAppFacts facts;
};
} // namespace

const LinuxAppFacts *linuxFacts(const AppInfo &app) {
    if (!app.layoutFacts || app.layoutFacts->layout() != Layout::linuxDesktop)
        return nullptr;
    return &static_cast<const LinuxLayoutFacts &>(*app.layoutFacts).facts;
}

void setLinuxFacts(AppInfo &app, LinuxAppFacts facts) {
    app.layoutFacts = std::make_shared<LinuxLayoutFacts>(std::move(facts));
}

LinuxAppFacts &editLinuxFacts(AppInfo &app) {
    const LinuxAppFacts *facts = linuxFacts(app);
    assert(facts);
    if (app.layoutFacts.use_count() > 1)
        setLinuxFacts(app, *facts);
    // Every LinuxLayoutFacts is made non-const (setLinuxFacts), and this AppInfo holds the only reference.
    return const_cast<LinuxAppFacts &>(*linuxFacts(app));
}

} // namespace engine
