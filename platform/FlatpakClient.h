// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/RemovalBackend.h"

#include <QString>

#include <chrono>
#include <filesystem>

namespace platform {

// One Flatpak installation: the user's or the system's, at `path`, the folder
// our catalogue read.
struct FlatpakInstallation {
    bool user = true;
    std::filesystem::path path;
    QString option() const { return user ? QStringLiteral("--user") : QStringLiteral("--system"); }
};

// Removes apps of one Flatpak installation through libflatpak, for a worker
// thread: every call blocks, on a GLib main context of its own, and is
// cancelled when `deadline` passes. Failures are told by libflatpak's error
// codes, never by its wording. The app id must come from our catalogue. The
// app's data is never deleted here: it leaves through our own Trash.
//
// A user installation is opened at its path. The system installation is
// libflatpak's own (its system helper acts on no other), so a path that is
// not that one is refused rather than mis-targeted. Removing from it as a
// normal user goes through flatpak's system helper, which asks polkit with
// interaction allowed: the desktop's agent may prompt; without an agent, or
// when the prompt is dismissed, the outcome is notAuthorized.
class FlatpakClient : public RemovalBackend {
public:
    explicit FlatpakClient(FlatpakInstallation installation,
                           std::chrono::milliseconds deadline = std::chrono::minutes(10));
    // Whether the app `appId` is current there; the handle is its full ref
    // ("app/ID/ARCH/BRANCH"), `source` the remote it came from.
    RemovalCheck check(const QString &appId) const override;
    // Uninstalls exactly the checked ref (with the extensions flatpak removes
    // with it, such as its translations); its runtime stays.
    RemovalOutcome remove(const RemovalCheck &check, const Progress &progress = {}) const override;

private:
    FlatpakInstallation installation_;
    std::chrono::milliseconds deadline_;
};

} // namespace platform
