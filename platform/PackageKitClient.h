#pragma once
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Why a PackageKit request did not go through; callers pick their message by
// this, and show `PackageKitOutcome::message` (PackageKit's own text where it
// gave one).
enum class PackageKitFailure {
    none,
    noSystemBus,   // no system D-Bus to talk to
    noPackageKit,  // nothing answers for org.freedesktop.PackageKit
    notInstalled,  // the package is not (or no longer) installed
    notAuthorized, // polkit refused, or the prompt was dismissed
    cancelled,     // the transaction was cancelled
    timedOut,      // no answer before the deadline
    failed,        // the transaction ended with an error
};

struct PackageKitOutcome {
    PackageKitFailure failure = PackageKitFailure::none;
    QString message;
    // Resolve: the installed package's id ("name;version;arch;data").
    // A simulated removal: every package the removal would take, ids.
    std::vector<QString> packageIds;
    bool ok() const { return failure == PackageKitFailure::none; }
};

// "vim;2:9.0;amd64;installed:debian" -> "vim".
QString packageNameOfId(const QString &packageId);

// A blocking client of PackageKit's system D-Bus API. Each call opens its own
// bus connection and runs a local event loop until the transaction finishes
// or `deadline` passes, so it belongs on a worker thread, never the main one.
// Authorisation is polkit's: the transaction is marked interactive, so a
// desktop's agent may ask the user; nothing here asks for a password.
class PackageKitClient {
public:
    using Progress = std::function<void(int percent)>;

    // `busAddress`: the bus to use instead of the system bus (tests).
    explicit PackageKitClient(std::chrono::milliseconds deadline = std::chrono::minutes(10), QString busAddress = {});

    // The installed package called `name`, as one package id.
    PackageKitOutcome resolveInstalled(const QString &name) const;
    // Which packages removing `packageId` would take with it (it included),
    // dependants allowed so that they are listed rather than refused.
    PackageKitOutcome simulateRemoval(const QString &packageId) const;
    // Removes exactly `packageId`: no dependants, no automatic removals.
    PackageKitOutcome remove(const QString &packageId, const Progress &progress = {}) const;

private:
    std::chrono::milliseconds deadline_;
    QString busAddress_;
};

} // namespace platform
