// SPDX-License-Identifier: GPL-3.0-or-later
// window-probe: opens the main window over $HOME on the window system Qt
// picks from the environment, waits until the window system shows it, and
// prints what it found for a test to read:
//   platform: <Qt platform plugin>
//   menus: <the menu bar's titles, separated by |>
//   exposed: yes|no
// Exits 0 when the window was shown, 1 when not; Qt itself aborts when the
// platform it was told to use cannot start.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "platform/Translations.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenuBar>
#include <QSettings>
#include <QWindow>

#include <cstdio>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brushwick"));
    QApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QApplication::setDesktopFileName(QStringLiteral("app.brushwick.Brushwick"));
    platform::installSystemTranslations();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brushwick"),
                       QStringLiteral("Brushwick"));
    auto stats = app::AppStats::load();
    const auto locations = engine::Locations::fromEnvironment();
    app::MainViewModel vm(locations, app::MainViewModelOptions{.stats = stats.get(), .installedAppIcons = false});
    shell::AppShell shell(
        vm, *stats, settings,
        {.services = {.browseFolder = QDir::homePath(), .accessSettings = {}, .reveal = {}}, .watchPortal = false});
    shell.start();
    QStringList menus;
    for (const QAction *menu : shell.window().menuBar()->actions())
        menus << menu->text();
    std::printf("menus: %s\n", qPrintable(menus.join(u'|')));

    // A Wayland window is exposed once the compositor has configured it and
    // taken its first frame.
    QWindow *window = shell.window().windowHandle();
    QDeadlineTimer deadline(20000);
    while (window && !window->isExposed() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool exposed = window && window->isExposed();
    std::printf("exposed: %s\n", exposed ? "yes" : "no");
    std::fflush(stdout);
    shell.window().close();
    return exposed ? 0 : 1;
}
