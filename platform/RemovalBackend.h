// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Why a package system did not remove an app, or could not say what the
// removal would take. The caller words it for the user; nothing below
// app/ writes a sentence.
enum class RemovalFailure {
    none,
    noSystemBus,   // no system D-Bus to reach the package manager on
    noService,     // the package system is absent or does not answer (PackageKit, snapd, flatpak)
    notInstalled,  // the app is not (or no longer) installed
    notAuthorized, // polkit refused, or the prompt was dismissed
    cancelled,     // the package system cancelled the removal
    timedOut,      // no answer before the deadline
    locked,        // another package manager held the package database until the package system gave up
    unreadable,    // an answer that could not be read
    failed,        // the package system reported an error
};

// The failure's name, for the log.
inline const char *failureName(RemovalFailure failure) {
    switch (failure) {
    case RemovalFailure::none:
        return "none";
    case RemovalFailure::noSystemBus:
        return "no system bus";
    case RemovalFailure::noService:
        return "no service";
    case RemovalFailure::notInstalled:
        return "not installed";
    case RemovalFailure::notAuthorized:
        return "not authorized";
    case RemovalFailure::cancelled:
        return "cancelled";
    case RemovalFailure::timedOut:
        return "timed out";
    case RemovalFailure::locked:
        return "locked";
    case RemovalFailure::unreadable:
        return "unreadable answer";
    case RemovalFailure::failed:
        return "failed";
    }
    return "unknown";
}

// How one request to a package system ended.
struct RemovalOutcome {
    RemovalFailure failure = RemovalFailure::none;
    // The package system's own words (PackageKit's error details, snapd's
    // message, flatpak's error line), kept as given; empty when it gave none.
    QString detail;
    bool ok() const { return failure == RemovalFailure::none; }
};

// What removing an app would take, learned before anything moves.
struct RemovalCheck {
    RemovalOutcome outcome;
    // What remove() acts on: PackageKit's package id, the snap's name, the
    // Flatpak app's ref.
    QString handle;
    // Every package the removal would take, the app's own first, by name.
    QStringList takes;
    // Where the app can be installed from again (a Flatpak remote); empty when unknown.
    QString source;
};

// Where a removal stands, as the package system tells it.
enum class RemovalStage {
    starting,                // asked, nothing heard yet
    queued,                  // behind the package system's other tasks
    waitingForAuthorisation, // polkit is asking
    waitingForLock,          // another package manager holds the package database
    resolving,               // reading the package lists, working out what goes
    removing,                // taking the files off the system
    finishing,               // triggers, hooks, clean-up
};

// One report of a removal under way: its stage and, when the package system
// gives one, a figure.
struct RemovalProgress {
    RemovalStage stage = RemovalStage::removing;
    // 0 to 100, or -1 while the package system gives no figure.
    int percent = -1;
    RemovalProgress() = default;
    // A bare figure (snapd, flatpak): the removal itself, under way.
    RemovalProgress(int percent) : percent(percent) {}
    RemovalProgress(RemovalStage stage, int percent) : stage(stage), percent(percent) {}
    bool operator==(const RemovalProgress &) const = default;
};

// One package system's removal of an installed app. The calls block, so
// they belong on a worker thread; `name` comes from our own catalogue (the
// package database, the snap listing, the Flatpak installations), never from
// typed text.
class RemovalBackend {
public:
    // Called on the worker thread whenever the stage or the figure changes.
    using Progress = std::function<void(const RemovalProgress &progress)>;
    virtual ~RemovalBackend() = default;

    // Whether `name` is installed and what its removal would take.
    virtual RemovalCheck check(const QString &name) const = 0;
    // Removes exactly what `check` found, nothing that depends on it.
    virtual RemovalOutcome remove(const RemovalCheck &check, const Progress &progress = {}) const = 0;
};

} // namespace platform
