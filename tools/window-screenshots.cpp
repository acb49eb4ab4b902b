// SPDX-License-Identifier: GPL-3.0-or-later
// window-screenshots OUTDIR APPEARANCE [--linux ROOT]: pictures of the main
// window in one appearance ("light" or "dark"): OUTDIR/APPEARANCE-idle.png,
// -scanning.png and -scanned.png over the macOS sample home in $HOME; with
// --linux, OUTDIR/APPEARANCE-linux-*.png over a Linux desktop it generates
// below the empty folder ROOT, whose home ROOT/home must be $HOME. In the
// desktop's language (LANGUAGE, LANG) when Brushwick has it: the names then
// carry the language, OUTDIR/APPEARANCE-linux-de-*.png. Run it through
// tools/screenshots.sh, which makes the homes and a virtual display.
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "platform/Translations.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "tests/support/LinuxSampleHome.h"
#include "tests/support/SampleHome.h"
#include "views/ContentView.h"
#include "views/InstalledAppListView.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QScreen>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// Runs the event loop for `ms` milliseconds (animations settle, icons arrive).
void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool save(QWidget &window, const QString &path) {
    // A panel change still fading would be caught half-way.
    for (QWidget *transition : window.findChildren<QWidget *>(QStringLiteral("panelTransition")))
        delete transition;
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The Linux home is generated only into an empty folder of the caller's,
// and only where the settings are kept too ($HOME is ROOT/home): never into
// the user's own home. Checked before Qt starts, which may write below $HOME.
std::optional<std::filesystem::path> linuxRoot(const char *argument) {
    std::error_code error;
    const auto root = std::filesystem::absolute(argument, error).lexically_normal();
    const char *home = std::getenv("HOME");
    if (error || !home || !std::filesystem::is_directory(root, error) || !std::filesystem::is_empty(root, error))
        return std::nullopt;
    const auto expected = (root / "home").lexically_normal();
    if (std::filesystem::absolute(home, error).lexically_normal() != expected)
        return std::nullopt;
    return root;
}

} // namespace

int main(int argc, char **argv) {
    const bool linuxLayout = argc == 5 && std::string_view(argv[3]) == "--linux";
    const bool appearance = argc >= 3 && (std::string_view(argv[2]) == "light" || std::string_view(argv[2]) == "dark");
    if ((argc != 3 && !linuxLayout) || !appearance) {
        std::fprintf(stderr, "usage: window-screenshots OUTDIR light|dark [--linux ROOT]\n");
        return 2;
    }
    std::optional<std::filesystem::path> root;
    if (linuxLayout && !(root = linuxRoot(argv[4]))) {
        std::fprintf(stderr, "window-screenshots: --linux wants an empty folder ROOT, with $HOME set to ROOT/home\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brushwick"));
    QApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QApplication::setApplicationVersion(QStringLiteral(BRUSHWICK_VERSION));
    const QString language = platform::installSystemTranslations().language;
    const QStringList arguments = QApplication::arguments();
    const QDir out(arguments[1]);
    const QString prefix = out.filePath(arguments[2] + (linuxLayout ? QStringLiteral("-linux-") : QStringLiteral("-")) +
                                        (language.isEmpty() ? QString() : language + u'-'));
    std::optional<fixtures::LinuxSystem> linuxSystem;
    if (root) {
        linuxSystem.emplace(*root);
        // Enough files that the scan is caught part-way.
        fixtures::makeLinuxSampleHome(*linuxSystem, 20000);
    }

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brushwick"),
                       QStringLiteral("Brushwick"));
    settings.setValue(QStringLiteral("hasLaunched"), true);
    settings.remove(QStringLiteral("windowFrame"));
    auto stats = app::AppStats::load();
    const auto locations = linuxSystem ? linuxSystem->locations() : engine::Locations::fromEnvironment();
    app::MainViewModel vm(locations, app::MainViewModelOptions{.stats = stats.get(), .installedAppIcons = false});
    shell::AppShell shell(
        vm, *stats, settings,
        {.services = {.browseFolder = QDir::homePath(), .accessSettings = {}, .reveal = {}, .preview = {}},
         .watchPortal = false});
    shell.setAppearanceRaw(arguments[2]);
    shell.start();
    auto &window = shell.window();
    // The pointer of a fresh display sits mid-screen, where it would hover a button.
    QCursor::setPos(window.screen()->geometry().bottomRight());
    settle(1500);
    if (!save(window, prefix + QStringLiteral("idle.png")))
        return 1;

    const auto &apps = vm.installedApps();
    const auto sample = std::find_if(apps.begin(), apps.end(), [&](const engine::AppInfo &app) {
        return linuxLayout ? app.name == QLatin1String(fixtures::kLinuxSampleAppName)
                           : app.appId == QLatin1String(fixtures::kSampleAppIdentifier);
    });
    if (sample == apps.end()) {
        std::fprintf(stderr, "window-screenshots: %s is not installed in $HOME\n",
                     linuxLayout ? fixtures::kLinuxSampleAppName : fixtures::kSampleAppIdentifier);
        return 1;
    }
    // Caught part-way: progress reports arrive as queued jobs, so the loop is
    // turned one pass at a time until some have been applied.
    bool caught = false;
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        vm.reset();
        vm.pickApp(*sample);
        while (vm.state().is<app::State::Scanning>() && vm.scanProgress() < 0.3)
            QApplication::processEvents();
        caught = vm.state().is<app::State::Scanning>() && vm.scanProgress() < 0.85;
    }
    if (!caught) { // too quick every time: show where it starts
        vm.reset();
        vm.pickApp(*sample);
    }
    if (!save(window, prefix + QStringLiteral("scanning.png")))
        return 1;

    QElapsedTimer timer;
    timer.start();
    while (!vm.state().is<app::State::Scanned>() && timer.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    settle(600);
    return save(window, prefix + QStringLiteral("scanned.png")) ? 0 : 1;
}
