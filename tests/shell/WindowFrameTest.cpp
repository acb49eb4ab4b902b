// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "shell/WindowFrame.h"

#include <QScreen>

using shell::frameFromText;
using shell::frameText;

TEST(WindowFrameTextTest, WritesAndReadsTheRectangleText) {
    EXPECT_EQ(frameText(QRect(10, 20, 730, 500)), QStringLiteral("{{10, 20}, {730, 500}}"));
    const std::vector<std::pair<const char *, QRect>> cases = {
        {"{{10, 20}, {730, 500}}", QRect(10, 20, 730, 500)},
        {"{{-40, 0}, {800.4, 600.6}}", QRect(-40, 0, 800, 601)},
        {"{{1e2, 2}, {3, 4}}", QRect(100, 2, 3, 4)},
        {"{{10, 20}}", QRect(10, 20, 0, 0)},
        {"not a rectangle", QRect(0, 0, 0, 0)},
        {"", QRect(0, 0, 0, 0)},
        {"{{1e400, 5}, {9e99, 600}}", QRect(0, 5, 0, 600)},
    };
    for (const auto &[text, rect] : cases)
        EXPECT_EQ(frameFromText(QString::fromLatin1(text)), rect) << text;
}

TEST(WindowFrameTextTest, KeepsOnlyFramesLargeEnoughAndMostlyOnAScreen) {
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize minimum(720, 480);
    const std::vector<std::pair<QRect, bool>> cases = {
        {QRect(100, 100, 800, 600), true},    {QRect(1800, 100, 800, 600), true}, // across both screens
        {QRect(0, 0, 0, 0), false},                                               // what unreadable text gives
        {QRect(100, 100, 719, 600), false},                                       // below the minimum
        {QRect(5000, 5000, 800, 600), false},                                     // a screen that is gone
        {QRect(-500, 100, 800, 600), false},                                      // more than half off
        {QRect(-300, 100, 800, 600), true},                                       // less than half off
    };
    for (const auto &[frame, usable] : cases)
        EXPECT_EQ(shell::isUsableFrame(frame, minimum, screens), usable) << frameText(frame).toStdString();
}

TEST_F(ShellFixture, MovesAndResizesAreSavedAndRestoredOnTheNextStart) {
    EXPECT_FALSE(settings.contains(QStringLiteral("windowFrame")));
    auto &first = startShell();
    const QRect frame(12, 34, 730, 500);
    first.window().setGeometry(frame);
    ASSERT_TRUE(fixtures::waitUntil([&] { return settings.value(QStringLiteral("windowFrame")) == frameText(frame); }));

    auto &second = startShell();
    EXPECT_EQ(second.window().geometry(), frame);
}

TEST_F(ShellFixture, BadFramesLeaveThePlatformsPlacement) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QString offScreen = frameText(QRect(available.right() + 5000, available.bottom() + 5000, 800, 600));
    const QStringList bad = {offScreen, QStringLiteral("garbage"), QStringLiteral("{{0, 0}, {0, 0}}"),
                             QStringLiteral("{{10, 10}, {300, 200}}")};
    for (const QString &text : bad) {
        settings.setValue(QStringLiteral("windowFrame"), text);
        auto &shell = makeShell();
        const QRect placed = shell.window().geometry();
        shell.restoreWindowFrame();
        EXPECT_EQ(shell.window().geometry(), placed) << text.toStdString();
        EXPECT_GE(shell.window().width(), 720);
    }
}
