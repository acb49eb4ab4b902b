// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/LoginItem.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <functional>

namespace app {

// Whether the removal watcher runs: its autostart entry (starting it at
// every login), and the watcher of this session. Off until the user turns it
// on in the preferences or with `brushwick-cli watch --enable`.
class RemovalWatchSetting {
    Q_DECLARE_TR_FUNCTIONS(app::RemovalWatchSetting)

public:
    // The entry in `autostartFolder` and the watcher program it starts;
    // `stopRunning` stops this session's watcher (by default over the
    // session bus: see kBusName).
    RemovalWatchSetting(std::filesystem::path autostartFolder, std::filesystem::path program,
                        std::function<void()> stopRunning = {});
    // The user's autostart folder and the brushwick-watch beside the running program.
    static RemovalWatchSetting forRunningProgram();

    bool isEnabled() const;
    // Writes the entry and starts the watcher now (it refuses a second copy
    // of itself); false with `error` set when the entry could not be written.
    bool enable(QString *error = nullptr) const;
    // Removes the entry and asks this session's watcher to stop.
    bool disable(QString *error = nullptr) const;

    const platform::LoginItem &loginItem() const { return loginItem_; }
    const std::filesystem::path &program() const { return program_; }

    // The watcher's name on the session bus, and its object with Quit().
    static constexpr const char *kBusName = "app.brushwick.Brushwick.RemovalWatch";
    static constexpr const char *kObjectPath = "/app/brushwick/Brushwick/RemovalWatch";
    static constexpr const char *kInterface = "app.brushwick.Brushwick.RemovalWatch";
    static constexpr const char *kEntryName = "app.brushwick.Brushwick.RemovalWatch.desktop";

private:
    platform::LoginItem loginItem_;
    std::filesystem::path program_;
    std::function<void()> stopRunning_;
};

} // namespace app
