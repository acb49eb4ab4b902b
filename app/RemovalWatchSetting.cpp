// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemovalWatchSetting.h"

#include "platform/Logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

namespace app {

RemovalWatchSetting::RemovalWatchSetting(std::filesystem::path autostartFolder, std::filesystem::path program)
    : loginItem_(autostartFolder / kEntryName, program, QStringLiteral("Brushwick removal watcher")),
      program_(std::move(program)) {}

RemovalWatchSetting RemovalWatchSetting::forRunningProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path program;
    if (!error)
        program = self.parent_path() / "brushwick-watch";
    return RemovalWatchSetting(platform::LoginItem::autostartFolder(), std::move(program));
}

bool RemovalWatchSetting::isEnabled() const {
    return loginItem_.isEnabled();
}

bool RemovalWatchSetting::enable(QString *error) const {
    if (!loginItem_.enable()) {
        if (error)
            *error = QStringLiteral("could not write %1").arg(QString::fromStdString(loginItem_.entryFile().native()));
        return false;
    }
    // At once, not only from the next login. A copy already running keeps its place.
    if (!QProcess::startDetached(QString::fromStdString(program_.native()), {}))
        qCWarning(logging::lcSettings) << "could not start" << program_.c_str();
    return true;
}

bool RemovalWatchSetting::disable(QString *error) const {
    const bool removed = loginItem_.disable();
    if (!removed && error)
        *error = QStringLiteral("could not remove %1").arg(QString::fromStdString(loginItem_.entryFile().native()));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(QLatin1String(kBusName))) {
        const auto call = QDBusMessage::createMethodCall(QLatin1String(kBusName), QLatin1String(kObjectPath),
                                                         QLatin1String(kInterface), QStringLiteral("Quit"));
        bus.call(call, QDBus::Block, 3000);
    }
    return removed;
}

} // namespace app
