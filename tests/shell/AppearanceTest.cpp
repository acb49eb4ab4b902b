// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include "shell/SystemColorScheme.h"
#include "style/AppearanceMode.h"
#include "style/Theme.h"

#include <QMenuBar>
#include <QToolBar>

#include <cstdlib>

using style::AppearanceMode;
using style::RetroColor;

namespace {
QColor windowColor(const QWidget &window) {
    return window.palette().color(QPalette::Window);
}
} // namespace

TEST(AppearanceModeTest, OnlyExactRawValuesAreModes) {
    EXPECT_EQ(style::allAppearanceModes.size(), 3u);
    const std::vector<std::pair<const char *, std::optional<AppearanceMode>>> cases = {
        {"system", AppearanceMode::system},
        {"light", AppearanceMode::light},
        {"dark", AppearanceMode::dark},
        {"Dark", std::nullopt},
        {"", std::nullopt},
        {" dark", std::nullopt}};
    for (const auto &[raw, mode] : cases) {
        EXPECT_EQ(style::appearanceModeFromRaw(QString::fromLatin1(raw)), mode) << raw;
        EXPECT_EQ(style::effectiveAppearance(QString::fromLatin1(raw)), mode.value_or(AppearanceMode::system)) << raw;
    }
    for (const auto mode : style::allAppearanceModes)
        EXPECT_EQ(style::appearanceModeFromRaw(style::rawValue(mode)), mode);
}

class AppearanceTest : public ShellFixture {
protected:
    void TearDown() override {
        if (shell)
            shell->setAppearanceRaw(QStringLiteral("system"));
        ShellFixture::TearDown();
        style::Theme::instance().setDark(false);
    }
};

TEST_F(AppearanceTest, StoredSettingIsReadAndApplied) {
    // The offscreen platform's own palette is light.
    struct Case {
        std::optional<const char *> stored;
        bool dark;
    };
    const Case cases[] = {{std::nullopt, false}, {"light", false}, {"dark", true},
                          {"Dark", false},       {"sepia", false}, {"system", false}};
    for (const auto &c : cases) {
        if (c.stored)
            settings.setValue(QStringLiteral("BrushwickAppearance"), QString::fromLatin1(*c.stored));
        else
            settings.remove(QStringLiteral("BrushwickAppearance"));
        auto &shell = startShell();
        const char *label = c.stored.value_or("(missing)");
        EXPECT_EQ(shell.appearanceRaw(), QString::fromLatin1(c.stored.value_or("system"))) << label;
        EXPECT_EQ(style::Theme::instance().isDark(), c.dark) << label;
        EXPECT_EQ(windowColor(shell.window()), style::retroColor(RetroColor::background, c.dark)) << label;
        EXPECT_EQ(shell.window().palette().color(QPalette::WindowText), style::retroColor(RetroColor::text, c.dark))
            << label;
    }
}

TEST_F(AppearanceTest, ForcedAppearanceReachesTheApplicationAndSystemReleasesIt) {
    auto &shell = startShell();
    const QColor platformWindow = QApplication::palette().color(QPalette::Window);
    shell.setAppearanceRaw(QStringLiteral("dark"));
    EXPECT_EQ(settings.value(QStringLiteral("BrushwickAppearance")).toString(), QStringLiteral("dark"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(windowColor(shell.window()), QColor(Qt::black));

    shell.setAppearanceRaw(QStringLiteral("system"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), platformWindow);
    EXPECT_FALSE(style::Theme::instance().isDark());
    EXPECT_EQ(windowColor(shell.window()), style::retroColor(RetroColor::background, false));
}

TEST_F(AppearanceTest, SystemModeFollowsTheDesktopLiveAndForcedModesDoNot) {
    auto &shell = startShell();
    shell.colorScheme().setPortalValue(1); // the desktop now prefers dark
    EXPECT_TRUE(style::Theme::instance().isDark());
    EXPECT_EQ(windowColor(shell.window()), QColor(Qt::black));
    shell.colorScheme().setPortalValue(2);
    EXPECT_FALSE(style::Theme::instance().isDark());

    shell.setAppearanceRaw(QStringLiteral("light"));
    shell.colorScheme().setPortalValue(1);
    EXPECT_FALSE(style::Theme::instance().isDark());
    shell.setAppearanceRaw(QStringLiteral("system"));
    EXPECT_TRUE(style::Theme::instance().isDark());
    // No preference hands the choice back to the (light) palette.
    shell.colorScheme().setPortalValue(0);
    EXPECT_FALSE(style::Theme::instance().isDark());
}

TEST_F(AppearanceTest, WithoutAMainWindowNothingChanges) {
    auto &shell = startShell();
    const QPalette application = QApplication::palette();
    shell.window().setObjectName(QStringLiteral("elsewhere"));
    settings.setValue(QStringLiteral("BrushwickAppearance"), QStringLiteral("dark"));
    shell.applyAppearance();
    EXPECT_FALSE(style::Theme::instance().isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), application.color(QPalette::Window));
    shell.window().setObjectName(QStringLiteral("main"));
}

TEST_F(AppearanceTest, TextColoursFollowTheAppearance) {
    auto &shell = startShell();
    auto *label = shell.window().findChild<QWidget *>(QStringLiteral("appCount"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), style::retroColor(RetroColor::dim, false));
    shell.setAppearanceRaw(QStringLiteral("dark"));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), style::retroColor(RetroColor::dim, true));
    auto *title = shell.window().findChild<QWidget *>(QStringLiteral("appListTitle"));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), style::retroColor(RetroColor::text, true));
}

TEST_F(AppearanceTest, MenuBarAndToolbarAreDrawnInTheAppearance) {
    for (const bool dark : {false, true}) {
        settings.setValue(QStringLiteral("BrushwickAppearance"),
                          dark ? QStringLiteral("dark") : QStringLiteral("light"));
        auto &shell = startShell();
        shell.window().resize(900, 600);
        QApplication::processEvents();
        const QColor background = style::retroColor(RetroColor::background, dark);
        for (QWidget *bar :
             {static_cast<QWidget *>(shell.window().menuBar()),
              static_cast<QWidget *>(shell.window().findChild<QToolBar *>(QStringLiteral("mainToolBar")))}) {
            ASSERT_TRUE(bar);
            // An empty stretch of the bar: at its left for the toolbar (its
            // buttons sit right), at its right for the menu bar.
            const QImage image = bar->grab().toImage();
            const bool menu = qobject_cast<QMenuBar *>(bar);
            const QColor sample = image.pixelColor(menu ? image.width() - 20 : 20, image.height() / 2);
            EXPECT_LT(std::abs(sample.lightness() - background.lightness()), 40)
                << bar->metaObject()->className() << (dark ? " dark " : " light ") << sample.name().toStdString()
                << " vs " << background.name().toStdString();
        }
    }
}
