// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/HomeLayout.h"
#include "platform/FlatpakClient.h"
#include "platform/RemovalBackend.h"
#include "platform/SerialExecutor.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace app {

class TrashController;

// What removing an application would take, learned before anything moves.
struct UninstallPlan {
    engine::AppInfo app;
    // Who removes it: PackageKit for a package, snapd for a snap, libflatpak
    // for a Flatpak app.
    engine::AppOrigin origin = engine::AppOrigin::package;
    // The package or snap name or Flatpak id, from our own catalogue (the
    // package database, the snap listing, the Flatpak installations), never typed text.
    QString packageName;
    // What the package system's removal acts on (its check's handle).
    QString handle;
    // Every package the removal would take, the app's own first.
    QStringList packages;
    // Whose package it is (the system names an RPM package its own way) and
    // how it comes back ("sudo dnf install NAME"), from its package database.
    engine::PackageManagerWords::Family packageFamily = engine::PackageManagerWords::Family::dpkg;
    QString reinstall;
    // Why Brushwick will not remove it (dependants, an essential package).
    std::optional<QString> refusal;
    // Why the removal cannot be planned at all (no PackageKit, package gone).
    std::optional<QString> error;
    // The package system's own words on that, where the sentence does not hold them.
    QString errorDetail;
    platform::RemovalFailure failure = platform::RemovalFailure::none;
    // A Flatpak app: its installation, its ref and the remote it came from.
    platform::FlatpakInstallation flatpakInstallation;
    QString flatpakRef;
    QString flatpakRemote;
    bool canProceed() const { return !refusal && !error; }
    // What the removal takes, for the confirmation: "the package vim",
    // "the Flatpak app org.example.App (app/org.example.App/x86_64/stable) from
    // the user installation".
    QString removalText() const;
    // The command that brings the app back after an undo.
    QString reinstallCommand() const;
};

// How an uninstall ended.
struct UninstallReport {
    QString packageName;
    bool removed = false;
    // Removed: the trash batch that went with it (empty when no file moved),
    // and the command that installs the app again, for an undo to tell.
    QString batchId;
    QString reinstallCommand;
    // Who removed it: a sentence that names what was removed is whole for
    // each package system, with `packageName` in it.
    engine::AppOrigin origin = engine::AppOrigin::package;
    // Items moved to the Trash with it (and kept there when removed).
    int trashedCount = 0;
    // The removal failed or was stopped after the files had moved: they are back.
    bool filesPutBack = false;
    // Stopped before the package manager started.
    bool interrupted = false;
    // The removal failed after the files had moved: the window shows
    // `message` as its error, whether or not they came back.
    bool failedAfterMove = false;
    // What happened, for the user.
    QString message;
    // The package system's own words on a failure, where `message` does not
    // hold them; shown below it, as given.
    QString detail;
    platform::RemovalFailure failure = platform::RemovalFailure::none;
};

// Where a removal under way stands, in words for the user.
struct UninstallProgress {
    platform::RemovalStage stage = platform::RemovalStage::starting;
    // "Waiting for the package manager lock", "Removing the package vim".
    QString status;
    // A second line where the stage needs one: who holds the lock.
    QString note;
    // 0 to 100, or -1 where the package system gives no figure.
    int percent = -1;
    // Status, figure and dots on one line: "Removing the package vim (40%)...".
    QString line() const;
    bool operator==(const UninstallProgress &) const = default;
};

// Removes a packaged application and its files as one step: the ticked files
// go to the Trash first (one batch of the trash controller, journaled and
// undoable), then the app's package system removes it; when the removal
// fails, is refused or is cancelled, that batch is put back. The policy is
// the same for every package system: each is a RemovalBackend. Main thread
// only; the package systems are spoken to on this object's own worker thread.
class Uninstaller : public QObject {
    Q_OBJECT
public:
    explicit Uninstaller(TrashController &trash, std::chrono::milliseconds deadline = std::chrono::minutes(10),
                         QObject *parent = nullptr);
    ~Uninstaller() override;

    // Whether Brushwick removes `app` itself: an app a package installed, a
    // snap, or a Flatpak app of the user's or the system installation, in the
    // Linux layout. Other apps keep their removal note.
    static bool canUninstall(const engine::AppInfo &app);

    // Speaks to PackageKit on the bus at `address` instead of the system bus (tests).
    void useBus(const QString &address) { packageKitBus_ = address; }
    // Speaks to snapd on the socket at `path` instead of /run/snapd.socket (tests).
    void useSnapd(const QString &path) { snapdSocket_ = path; }
    // How long a package's removal waits for a lock another package manager
    // holds before it gives up (tests shorten it).
    void useLockPatience(std::chrono::milliseconds patience) { lockPatience_ = patience; }

    // Asks the app's package system what the removal takes; `planned`
    // follows with lastPlan() set.
    void plan(const engine::AppInfo &app);
    // Trashes `files` (none with `keepFiles`), then removes the app of a
    // plan that canProceed(); `finished` follows with lastReport() set.
    void uninstall(const UninstallPlan &plan, engine::GroupedResults files, bool keepFiles = false);
    // Before the package system starts: stops the move to the Trash, which
    // puts back what had moved. A removal under way is never cut short.
    void interrupt();

    bool isBusy() const { return phase_ != Phase::idle; }
    bool isRemoving() const { return phase_ == Phase::removing; }
    const std::optional<UninstallPlan> &lastPlan() const { return lastPlan_; }
    const std::optional<UninstallReport> &lastReport() const { return lastReport_; }
    // While removing or putting back: where it stands.
    const std::optional<UninstallProgress> &progress() const { return progress_; }
    // The same on one line: "Removing the package vim-gtk3 (40%)..."; empty when idle.
    QString progressText() const { return progress_ ? progress_->line() : QString(); }

signals:
    void planned();
    void finished();
    void busyChanged();
    void progressChanged();

private:
    enum class Phase { idle, planning, trashing, removing, puttingBack };
    void setPhase(Phase phase);
    // The package system that removes what `plan` names.
    std::shared_ptr<const platform::RemovalBackend> backendFor(const UninstallPlan &plan) const;
    void removeApp(const UninstallPlan &plan, int trashedCount, const QString &batchId);
    // Puts back batch `batchId` after a removal that did not happen, then finishes.
    void putBack(UninstallReport report, const QString &batchId, const QString &why);
    void finish(UninstallReport report);
    void setProgress(std::optional<UninstallProgress> progress);

    TrashController &trash_;
    std::chrono::milliseconds deadline_;
    QString packageKitBus_;
    QString snapdSocket_ = QStringLiteral("/run/snapd.socket");
    std::chrono::milliseconds lockPatience_ = std::chrono::minutes(3);
    Phase phase_ = Phase::idle;
    bool interruptRequested_ = false;
    std::optional<UninstallPlan> lastPlan_;
    std::optional<UninstallReport> lastReport_;
    std::optional<UninstallProgress> progress_;
    platform::SerialExecutor executor_{"brushwick-removal"};
};

} // namespace app
