// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "app/Uninstaller.h"
#include "platform/Translations.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "shell/PrivacySettings.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QSessionManager>
#include <QSettings>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

namespace {
bool hasDisplay() {
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// The bundle chooser starts in the home's Applications folder when there is
// one; the Linux chooser in the user's own applications folder.
QString browseFolder(const engine::Locations &locations) {
    if (locations.layout() == engine::Layout::linuxDesktop) {
        std::error_code error;
        const bool mine = !locations.applicationFolders.empty() &&
                          std::filesystem::is_directory(locations.applicationFolders.front(), error);
        return QFile::decodeName(
            QByteArray::fromStdString((mine ? locations.applicationFolders.front() : locations.home).native()));
    }
    for (auto it = locations.applicationFolders.rbegin(); it != locations.applicationFolders.rend(); ++it) {
        std::error_code error;
        if (std::filesystem::is_directory(*it, error))
            return QFile::decodeName(QByteArray::fromStdString(it->native()));
    }
    return QFile::decodeName(QByteArray::fromStdString(locations.home.native()));
}
} // namespace

int main(int argc, char **argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "brushwick: no display found; run it under a virtual display with "
                     "`xvfb-run -a %s`, or use brushwick-cli\n",
                     argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brushwick"));
    QApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QApplication::setApplicationVersion(QStringLiteral(BRUSHWICK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BRUSHWICK_APP_ID));
    platform::installSystemTranslations();

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brushwick"),
                       QStringLiteral("Brushwick"));
    auto &stats = app::AppStats::shared();
    const auto locations = engine::Locations::fromEnvironment();
    // The three owners of the app's work, side by side: moving files to the
    // Trash and back, the window's state, and removing a package's app.
    app::TrashController trash(locations, app::TrashControllerOptions{.stats = &stats});
    app::MainViewModel viewModel(
        locations, app::MainViewModelOptions{.trash = &trash, .stats = &stats, .installedAppIcons = false});
    app::Uninstaller uninstaller(trash);
    viewModel.follow(uninstaller);
    shell::AppShell shell(viewModel, stats, settings,
                          {.services = {.browseFolder = browseFolder(locations),
                                        .accessSettings = shell::fullDiskAccessSettingsUrl(),
                                        .reveal = {},
                                        .preview = {},
                                        .uninstaller = &uninstaller}});
    shell.start();
    // The removal watcher's "Review": brushwick --review-leftovers ID.
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype review = arguments.indexOf(QStringLiteral("--review-leftovers"));
    if (review > 0 && review + 1 < arguments.size()) {
        const QUuid id = QUuid::fromString(arguments.at(review + 1));
        if (id.isNull() || !shell.reviewRemovalFinding(id))
            std::fprintf(stderr, "brushwick: that finding of the removal watcher is no longer kept\n");
    }
    // Logging out is a quit: a trash batch stops and rolls back before the session ends.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &viewModel, [&](QSessionManager &) {
        shell.window().close();
        QEventLoop loop;
        trash.whenIdle(&loop, [&loop] { loop.quit(); });
        loop.exec();
    });
    return application.exec();
}
