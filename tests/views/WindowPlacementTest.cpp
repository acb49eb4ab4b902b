// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
// Checks where a window opens over its anchor and which keys close it. A case gives an anchor and
// a window size; the test puts the anchor on the primary screen, calls placeOver() before showing
// the window, and then compares the frames of both. The keys are tested apart, on a plain window
// without an anchor.
struct PlacementCase {
    const char *name;
    QRect anchor; // relative to the screen's available area
    QSize window;
};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, OpensCentredOverItsAnchorAndWhollyOnTheScreen) {
    const auto &c = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anchor;
    // The available area need not begin at 0,0, for instance beside a desktop panel, so the case's
    // rectangle is moved to its corner.
    anchor.setGeometry(c.anchor.translated(screen.topLeft()));
    anchor.show();
    QWidget window(nullptr, Qt::Window);
    window.resize(c.window);
    views::placeOver(&window, &anchor);
    window.show();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << c.name;
    EXPECT_LE(window.width(), screen.width()) << c.name;
    EXPECT_LE(window.height(), screen.height()) << c.name;
    // Centred wherever the screen's edges leave room for it.
    const QPoint offset = frame.center() - anchor.frameGeometry().center();
    // A frame that touches an edge was pushed there and can't be centred. AnchorInTheCorner is 200
    // wide at 0, so a window of 400 would start near -100 and is moved to 0; this check is then
    // left out. The 1 allows for halving odd sizes.
    if (frame.left() > screen.left() && frame.right() < screen.right())
        EXPECT_LE(std::abs(offset.x()), 1) << c.name;
    if (frame.top() > screen.top() && frame.bottom() < screen.bottom())
        EXPECT_LE(std::abs(offset.y()), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlacementTest,
                         ::testing::Values(PlacementCase{"SmallOverTheMiddle", {100, 100, 500, 400}, {300, 200}},
                                           PlacementCase{"TallerThanItsAnchor", {100, 100, 400, 200}, {300, 500}},
                                           PlacementCase{"AnchorInTheCorner", {0, 0, 200, 150}, {400, 300}},
                                           PlacementCase{"LargerThanTheScreen", {50, 50, 500, 400}, {4000, 3000}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WindowKeysTest, EscapeAndCtrlWCloseTheWindow) {
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        QWidget window(nullptr, Qt::Window);
        views::closeWithKeys(&window);
        window.show();
        // Qt's shortcuts fire only in the active window, so it is activated before the keys are
        // sent.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(window.isVisible());
        QTest::keySequence(&window, keys);
        EXPECT_FALSE(window.isVisible()) << keys.toString().toStdString();
    }
}
} // namespace
