// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/RemovalBackend.h"

#include <QString>

#include <chrono>
#include <filesystem>

namespace platform {

// One Flatpak installation: the user's or the system's, at `path` (handed to
// flatpak through FLATPAK_USER_DIR / FLATPAK_SYSTEM_DIR so that it acts on
// exactly the folder our catalogue read).
struct FlatpakInstallation {
    bool user = true;
    std::filesystem::path path;
    QString option() const { return user ? QStringLiteral("--user") : QStringLiteral("--system"); }
};

// Removes apps of one Flatpak installation through the flatpak program, for
// a worker thread: QProcess with an argument list, never a shell; the app id
// must come from our catalogue. Never passes --delete-data: the app's data
// leaves through our own Trash.
class FlatpakClient : public RemovalBackend {
public:
    explicit FlatpakClient(FlatpakInstallation installation, QString program = QStringLiteral("flatpak"),
                           std::chrono::milliseconds deadline = std::chrono::minutes(10));
    // Whether the app `appId` is installed there, its ref and the remote it came from.
    RemovalCheck check(const QString &appId) const override;
    // flatpak uninstall --user|--system --app --noninteractive -y -- APPID.
    // -y also keeps polkit from asking: a system installation is removed only
    // when polkit allows it without a prompt (flatpak's own rule lets local
    // administrators); otherwise the outcome is notAuthorized.
    RemovalOutcome remove(const RemovalCheck &check, const Progress &progress = {}) const override;

private:
    struct Run;
    Run run(const QStringList &args) const;
    FlatpakInstallation installation_;
    QString program_;
    std::chrono::milliseconds deadline_;
};

} // namespace platform
