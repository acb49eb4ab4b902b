// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemovalWatchSetting.h"

#include "platform/Logging.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

namespace app {

namespace {
// Asks the watcher that owns our name on the session bus to quit.
void quitSessionWatcher() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return;
    const auto running = bus.interface()->isServiceRegistered(QLatin1String(RemovalWatchSetting::kBusName));
    if (!running.isValid() || !running.value())
        return;
    const auto call = QDBusMessage::createMethodCall(
        QLatin1String(RemovalWatchSetting::kBusName), QLatin1String(RemovalWatchSetting::kObjectPath),
        QLatin1String(RemovalWatchSetting::kInterface), QStringLiteral("Quit"));
    bus.call(call, QDBus::Block, 3000);
}
} // namespace

RemovalWatchSetting::RemovalWatchSetting(std::filesystem::path autostartFolder, std::filesystem::path program,
                                         std::function<void()> stopRunning)
    //: The name of the removal watcher's autostart entry, as the session's list of startup programs shows it
    : loginItem_(autostartFolder / kEntryName, program, tr("Brushwick removal watcher")), program_(std::move(program)),
      stopRunning_(stopRunning ? std::move(stopRunning) : quitSessionWatcher) {}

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
            //: %1 is the path of the autostart entry
            *error = tr("could not write %1").arg(QString::fromStdString(loginItem_.entryFile().native()));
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
        //: %1 is the path of the autostart entry
        *error = tr("could not remove %1").arg(QString::fromStdString(loginItem_.entryFile().native()));
    stopRunning_();
    return removed;
}

} // namespace app
