// SPDX-License-Identifier: GPL-3.0-or-later
// On a Wayland session the window opens as a native Wayland client, not
// through XWayland: the program, started on a headless compositor of the
// test's own, runs on Qt's wayland platform and its window is shown.
#include "tests/support/ProgramRun.h"
#include "tests/support/WaylandCompositor.h"

#include <gtest/gtest.h>

TEST(WaylandWindowTest, MainWindowIsShownOnAWaylandCompositor) {
    fixtures::WaylandCompositor compositor;
    if (!compositor.startError().empty())
        GTEST_SKIP() << "no Wayland compositor here: " << compositor.startError();

    const auto run = fixtures::runProgram(
        QStringLiteral(BRUSHWICK_WINDOW_PROBE), {},
        {.environment = compositor.clientEnvironment(QProcessEnvironment::systemEnvironment()), .timeoutMs = 60000});
    const fixtures::ProgramText text(run);
    EXPECT_EQ(run.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QLatin1String("platform: wayland\n"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QLatin1String("exposed: yes\n"))) << text.out.toStdString();
}
