#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "platform/FlatpakClient.h"
#include "platform/PackageKitClient.h"
#include "platform/SerialExecutor.h"
#include "platform/SnapdClient.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace app {

class MainViewModel;

// What removing an application would take, learned before anything moves.
struct UninstallPlan {
    engine::AppInfo app;
    // Who removes it: PackageKit for a package, snapd for a snap, the flatpak
    // program for a Flatpak app.
    engine::AppOrigin origin = engine::AppOrigin::package;
    // The package or snap name or Flatpak id, from our own catalogue (the dpkg
    // database, the snap listing, the Flatpak installations), never typed text.
    QString packageName;
    QString packageId; // PackageKit's id of the installed package
    // Every package the removal would take, the app's own first.
    QStringList packages;
    // Why Brushwick will not remove it (dependants, an essential package).
    std::optional<QString> refusal;
    // Why the removal cannot be planned at all (no PackageKit, package gone).
    std::optional<QString> error;
    platform::PackageKitFailure failure = platform::PackageKitFailure::none;
    // A Flatpak app: its installation, its ref and the remote it came from.
    platform::FlatpakInstallation flatpakInstallation;
    QString flatpakRef;
    QString flatpakRemote;
    bool canProceed() const { return !refusal && !error; }
    // What the removal takes, for the confirmation: "the package vim",
    // "the Flatpak app/org.example.App/x86_64/stable from the user installation".
    QString removalText() const;
    // The command that brings the app back after an undo.
    QString reinstallCommand() const;
};

// How an uninstall ended.
struct UninstallReport {
    QString packageName;
    bool removed = false;
    // Items moved to the Trash with it (and kept there when removed).
    int trashedCount = 0;
    // The removal failed or was stopped after the files had moved: they are back.
    bool filesPutBack = false;
    // Stopped before the package manager started.
    bool interrupted = false;
    // What happened, for the user.
    QString message;
    platform::PackageKitFailure failure = platform::PackageKitFailure::none;
};

// Removes a packaged application and its files as one step: the ticked files
// go to the Trash first (one batch, journaled and undoable, through the view
// model's own flow), then PackageKit removes the package; when the removal
// fails, is refused or is cancelled, the files are put back. Main thread
// only; PackageKit is spoken to on this object's own worker thread.
class Uninstaller : public QObject {
    Q_OBJECT
public:
    explicit Uninstaller(MainViewModel &vm, std::chrono::milliseconds deadline = std::chrono::minutes(10),
                         QObject *parent = nullptr);
    ~Uninstaller() override;

    // Whether Brushwick removes `app` itself: an app a package installed, a
    // snap, or a Flatpak app of the user's or the system installation, in the
    // Linux layout. Other apps keep their removal note.
    static bool canUninstall(const engine::AppInfo &app);

    // Speaks to PackageKit on the bus at `address` instead of the system bus (tests).
    void useBus(const QString &address) { client_ = platform::PackageKitClient(deadline_, address); }
    // Speaks to snapd on the socket at `path` instead of /run/snapd.socket (tests).
    void useSnapd(const QString &path) { snapd_ = platform::SnapdClient(path, deadline_); }
    // Runs `program` instead of flatpak from PATH (tests).
    void useFlatpak(const QString &program) { flatpak_ = platform::FlatpakClient(program, deadline_); }

    // Simulates the removal; `planned` follows with lastPlan() set.
    void plan(const engine::AppInfo &app);
    // Trashes `files` (none with `keepFiles`), then removes the package of a
    // plan that canProceed(); `finished` follows with lastReport() set.
    void uninstall(const UninstallPlan &plan, engine::GroupedResults files, bool keepFiles = false);
    // Before the package manager starts: stops the move to the Trash, which
    // puts back what had moved. A removal under way is never cut short.
    void interrupt();

    bool isBusy() const { return phase_ != Phase::idle; }
    bool isRemoving() const { return phase_ == Phase::removing; }
    const std::optional<UninstallPlan> &lastPlan() const { return lastPlan_; }
    const std::optional<UninstallReport> &lastReport() const { return lastReport_; }
    // While removing: "Removing vim-gtk3 (40%)..."
    const QString &progressText() const { return progressText_; }

signals:
    void planned();
    void finished();
    void busyChanged();
    void progressChanged();

private:
    enum class Phase { idle, planning, trashing, removing, puttingBack };
    void setPhase(Phase phase);
    void removePackage(const UninstallPlan &plan, int trashedCount, const QString &batchId);
    void finish(UninstallReport report);
    void setProgressText(QString text);

    MainViewModel &vm_;
    std::chrono::milliseconds deadline_;
    platform::PackageKitClient client_;
    platform::SnapdClient snapd_;
    platform::FlatpakClient flatpak_;
    Phase phase_ = Phase::idle;
    bool interruptRequested_ = false;
    std::optional<UninstallPlan> lastPlan_;
    std::optional<UninstallReport> lastReport_;
    QString progressText_;
    platform::SerialExecutor executor_{"brushwick-packagekit"};
};

} // namespace app
