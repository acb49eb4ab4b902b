// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/RemovalBackend.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// "vim;2:9.0;amd64;installed:debian" -> "vim".
QString packageNameOfId(const QString &packageId);

// A blocking client of PackageKit's system D-Bus API. Each call opens its own
// bus connection and runs a local event loop until the transaction finishes
// or `deadline` passes, so it belongs on a worker thread, never the main one.
// Authorisation is polkit's: the transaction is marked interactive, so a
// desktop's agent may ask the user; nothing here asks for a password.
class PackageKitClient : public RemovalBackend {
public:
    // `busAddress`: the bus to use instead of the system bus (tests).
    // `lockPatience`: how long a removal is asked again while another package
    // manager holds the lock (PackageKit's apt backend gives up after about
    // ten seconds); never past `deadline`.
    explicit PackageKitClient(std::chrono::milliseconds deadline = std::chrono::minutes(10), QString busAddress = {},
                              std::chrono::milliseconds lockPatience = std::chrono::minutes(3));

    // Resolves the installed package `name` to its package id (the handle),
    // then simulates its removal, dependants allowed so that they are listed
    // rather than refused.
    RemovalCheck check(const QString &name) const override;
    // Removes exactly the checked package: no dependants, no automatic removals.
    RemovalOutcome remove(const RemovalCheck &check, const Progress &progress = {}) const override;

private:
    std::chrono::milliseconds deadline_;
    QString busAddress_;
    std::chrono::milliseconds lockPatience_;
};

} // namespace platform
