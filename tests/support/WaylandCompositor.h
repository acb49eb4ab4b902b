// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/TestHome.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <string>

namespace fixtures {

// A headless Wayland compositor (Debian's weston) of the test's own: its
// runtime folder is a fresh temporary one and its socket has a name no other
// test uses, so parallel runs and a desktop session are never disturbed. It
// is stopped on destruction. startError() says why it is not running, for
// GTEST_SKIP: weston missing or refusing to start here.
class WaylandCompositor {
public:
    WaylandCompositor();
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor &) = delete;
    WaylandCompositor &operator=(const WaylandCompositor &) = delete;

    // Empty when the compositor is up.
    const std::string &startError() const { return startError_; }

    // `base` with what a Qt client needs to open its windows here, and
    // nothing that would let it fall back to an X server.
    QProcessEnvironment clientEnvironment(QProcessEnvironment base) const;

private:
    TempDir runtime_;
    QString socket_;
    QProcess weston_;
    std::string startError_;
};

} // namespace fixtures
