// SPDX-License-Identifier: GPL-3.0-or-later
// brushwick-watch: the removal watcher, started at login by its autostart
// entry. A program of its own rather than the window's: it needs no display,
// no widgets and no window system, so it stays small for a whole session.
#include "app/RemovalWatchSetting.h"
#include "app/RemovalWatcher.h"
#include "engine/HomeLayout.h"
#include "engine/Locations.h"
#include "engine/RemovalWatch.h"
#include "platform/DesktopNotifications.h"
#include "platform/Translations.h"
#include "watch/QuitAdaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QLockFile>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {
// What the watcher says on its standard output or error, in the desktop's language.
void say(std::FILE *to, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

std::filesystem::path besideThisProgram(const char *name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(name) : self.parent_path() / name;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brushwick"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRUSHWICK_VERSION));
    platform::installSystemTranslations();
    // --system-root DIR: the package and sandbox folders below DIR (benchmarks and tests).
    std::filesystem::path systemRoot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            say(stdout,
                QCoreApplication::translate("brushwick-watch",
                                            "Usage: brushwick-watch\n"
                                            "Watches for removed apps and tells when one leaves files behind.\n"
                                            "Turn it on or off with `brushwick-cli watch --enable` or `--disable`."));
            return 0;
        }
        if (std::strcmp(argv[i], "--system-root") == 0 && i + 1 < argc && argv[i + 1][0] == '/') {
            systemRoot = argv[++i];
            continue;
        }
        say(stderr, QCoreApplication::translate("brushwick-watch", "brushwick-watch: unknown option '%1'")
                        .arg(QString::fromLocal8Bit(argv[i])));
        return 2;
    }
    const auto locations = systemRoot.empty() ? engine::Locations::fromEnvironment(engine::LayoutChoice::linuxDesktop)
                                              : engine::Locations::linuxFromEnvironment(systemRoot);
    const auto data = engine::brushwickDataFolder(locations);
    if (data.empty()) {
        say(stderr,
            QCoreApplication::translate("brushwick-watch", "brushwick-watch: only the Linux layout is watched"));
        return 1;
    }
    // One watcher per user, whichever way it was started.
    QDir().mkpath(QString::fromStdString(data.native()));
    QLockFile lock(QString::fromStdString((data / "removal-watch.lock").native()));
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError) {
            say(stderr, QCoreApplication::translate("brushwick-watch", "brushwick-watch: already running"));
            return 0;
        }
        say(stderr, QCoreApplication::translate("brushwick-watch",
                                                "brushwick-watch: cannot write in %1, where it keeps what it saw")
                        .arg(QString::fromStdString(data.native())));
        return 1;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    watch::QuitAdaptor quit;
    if (bus.isConnected()) {
        bus.registerObject(QLatin1String(app::RemovalWatchSetting::kObjectPath), &quit,
                           QDBusConnection::ExportScriptableSlots);
        bus.registerService(QLatin1String(app::RemovalWatchSetting::kBusName));
        // The bus goes when the session ends: so does the watcher.
        bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                    QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), &quit, SLOT(Quit()));
    } else {
        say(stderr, QCoreApplication::translate("brushwick-watch",
                                                "brushwick-watch: no session bus; findings are kept for the window"));
    }
    platform::DesktopNotifications notifications(bus);
    app::RemovalWatcher watcher(locations, {.reviewProgram = besideThisProgram("brushwick"),
                                            .notifications = bus.isConnected() ? &notifications : nullptr});
    watcher.start();
    return application.exec();
}
