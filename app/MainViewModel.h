#pragma once
#include "app/ResultsModel.h"
#include "app/State.h"
#include "app/TrashHistory.h"
#include "app/TrashJournal.h"
#include "app/TrashResult.h"
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/Locations.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {
class ExclusionStorage;
class FileScanner;
} // namespace engine

namespace app {

class AppStats;
class TrashService;
class Uninstaller;

// A running scan: cancelling it stops the scanner at its next entry and makes
// the main thread drop its result and its late progress reports.
class ScanTask {
public:
    void cancel() { stop_.request_stop(); }
    bool isCancelled() const { return stop_.stop_requested(); }
    std::stop_token token() const { return stop_.get_token(); }

private:
    std::stop_source stop_;
};

// Construction choices: the window keeps the defaults; the command line turns
// elevation off so it never brings up an authentication dialog.
struct MainViewModelOptions {
    // False: an item that needs administrator rights fails instead of asking.
    bool allowElevation = true;
    // The front end the journal names for this process's batches.
    QString frontEnd = QString::fromLatin1(kWindowFrontEnd);
    // True: the undo history starts as the journal's batches (the command
    // line's undo); the window's starts empty and holds its own batches.
    bool undoHistoryFromJournal = false;
    // The totals and the pattern store; absent means the process-wide instances.
    // Either one, when given, outlives the view model.
    AppStats *stats = nullptr;
    engine::ExclusionStorage *exclusions = nullptr;
    // False: installed applications are listed without icons, which a view
    // then reads on its own (the window's list shows its rows sooner).
    bool installedAppIcons = true;
};

// How the last trash batch, or the last undo, ended beyond its state: what
// the command line reports.
struct TrashReport {
    // The items a batch could not move (not those an interruption left untried).
    std::vector<TrashFailure> failures;
    // Stopped by interruptTrash(); what had moved was then returned.
    bool interrupted = false;
    // Items returned by a roll-back: put back by a failed or interrupted
    // batch, or moved to the Trash again by an interrupted undo.
    std::size_t rolledBack = 0;
    // Items the roll-back could not return.
    std::vector<TrashedPair> stranded;
    // Undo: items put back, and pairs skipped because their Trash record is gone.
    std::size_t restored = 0;
    std::vector<TrashedPair> skipped;
};

// The application's state and everything it does. Main thread only: every
// field is read and written there, and a setter given an equal value notifies
// nobody. Scans run on the scanner's thread, trash and restore on the trash
// service's; their outcomes come back as queued jobs.
class MainViewModel : public QObject {
    Q_OBJECT
public:
    explicit MainViewModel(engine::Locations locations, QObject *parent = nullptr);
    MainViewModel(engine::Locations locations, MainViewModelOptions options, QObject *parent = nullptr);
    ~MainViewModel() override;

    // Fields.
    const State &state() const { return state_; }
    const std::vector<engine::AppInfo> &installedApps() const { return installedApps_; }
    const std::optional<engine::AppInfo> &selectedApp() const { return selectedApp_; }
    const QString &searchQuery() const { return searchQuery_; }
    const TrashHistory &undoHistory() const { return undoHistory_; }
    bool showExclusions() const { return showExclusions_; }
    // The ticked paths, built when asked: the views read the results model.
    const std::set<std::string> &selectedFilePaths() const;
    const std::optional<QString> &currentOperationDetail() const { return currentOperationDetail_; }
    double scanProgress() const { return scanProgress_; }
    const std::shared_ptr<ScanTask> &currentScanTask() const { return currentScanTask_; }
    engine::FileScanner &scanner() { return *scanner_; }
    TrashService &trashService() { return *trashService_; }
    AppStats &stats() const { return stats_; }
    // Removes a packaged app with its files (Linux layout).
    Uninstaller &uninstaller() { return *uninstaller_; }
    const engine::Locations &locations() const { return locations_; }
    // The per-item failures of the last finished trash batch (for the command line's report).
    const std::vector<TrashFailure> &lastTrashFailures() const { return lastTrashReport_.failures; }
    const TrashReport &lastTrashReport() const { return lastTrashReport_; }
    const TrashReport &lastUndoReport() const { return lastUndoReport_; }
    // Set once a start has put back a batch cut short by a dead process;
    // cleared by the next change of state or reset().
    const std::optional<QString> &recoveryNotice() const { return recoveryNotice_; }
    // Set when the last batch or undo could not be written to the journal:
    // it can be undone here but not by another process, nor after a restart.
    // Cleared when the next batch or undo starts, and by reset().
    const std::optional<QString> &journalNotice() const { return journalNotice_; }
    // Sentences that qualify the current scan's results: who removes the
    // application (a package, Flatpak or snap), which leftover rules were off
    // and why. Set when a scan starts; empty in the macOS layout.
    const QStringList &resultNotes() const { return resultNotes_; }

    void setSearchQuery(const QString &query);
    void setShowExclusions(bool show);

    // Derived values.
    bool isScanning() const;
    std::vector<engine::AppInfo> filteredApps() const;

    // Scans.
    void selectApp(const engine::AppInfo &app);
    // A dropped or chosen app: a bundle, or in the Linux layout a desktop entry or an AppImage.
    void openAppBundle(const std::filesystem::path &url);
    void startDeepScan();
    void startLeftoverScan();
    void cancelScan();
    void reset();
    void refreshInstalledApps();

    // Ticks of found items, keyed by path.
    void toggleSelection(const std::string &path);
    void selectAll(const engine::GroupedResults &files);
    // Ticks the shown results as a finished scan offers them: everything but
    // the items whose test lets the user opt in (vendor siblings, name variants).
    void selectOffered();
    void deselectAll();
    void setSelection(const std::vector<engine::FileItem> &items, bool ticked);
    int selectedCount(const engine::GroupedResults &files) const;
    bool isSelected(const std::string &path) const;
    // Ticks exactly these rows of the results model (a search's "select all").
    void selectOnly(const QModelIndexList &items);

    // The results of the last scan shown, with their ticks: the one store
    // both results views read. It keeps them while a deep scan or a trash
    // batch runs and lets them go when the user moves on.
    ResultsModel &resultsModel() { return *results_; }
    const ResultsModel &resultsModel() const { return *results_; }

    // Trash and undo.
    void trashSelectedFiles(const engine::GroupedResults &files);
    // The same for every item of `files`, whatever is ticked: the command
    // line's own list of paths, which no selection needs to hold twice.
    void trashFiles(engine::GroupedResults files);
    void undoLastTrash();
    // Shows `message` as the error state (a flow beside the view model's own, such as an uninstall).
    void showError(const QString &message);

    // True while a trash batch or its roll-back, an undo, or the start's
    // roll-back of a dead process's batch runs.
    bool isTrashBusy() const { return busy_ > 0; }
    // Runs `done` on `context`'s thread once nothing is busy (queued, also
    // when that is already so). Dropped when `context` is gone.
    void whenTrashIdle(QObject *context, std::function<void()> done);
    // Stops the running batch or undo at once, the item in hand aside, and
    // rolls back what it had moved, so it stays all or nothing. Queued undos
    // are dropped. Nothing happens when nothing runs.
    void interruptTrash();

    // The deep scan's new items added to the results on display, each path once.
    static engine::GroupedResults mergeDeepScanResults(engine::GroupedResults files, engine::GroupedResults found);

    static QString noRelatedFilesMessage(const QString &appName);

signals:
    void stateChanged();
    void installedAppsChanged();
    void selectedAppChanged();
    void searchQueryChanged();
    void undoHistoryChanged();
    void showExclusionsChanged();
    void selectedFilePathsChanged();
    void currentOperationDetailChanged();
    void scanProgressChanged();
    void resultNotesChanged();
    // A trash batch or an undo has finished and applied its outcome.
    void trashFinished();
    void undoFinished();
    void trashBusyChanged();
    void recoveryNoticeChanged();
    void journalNoticeChanged();

private:
    template <class T> void assign(T &field, T value, void (MainViewModel::*changed)());
    void setState(State state);
    void setInstalledApps(std::vector<engine::AppInfo> apps);
    void setSelectedApp(std::optional<engine::AppInfo> app);
    // Forgets every tick and, with `release`, the results model's items.
    void clearSelection(bool release);
    // Shows `files` in the results model, keeping the ticks of their paths.
    void adoptResults(const SharedResults &files);
    // Runs `change` on the ticks and notifies once when anything changed.
    template <class Change> void changeSelection(Change &&change);
    void selectionChanged();
    void setCurrentOperationDetail(std::optional<QString> detail);
    void setScanProgress(double progress);
    void setResultNotes(QStringList notes);

    void startRelatedFileScan(const engine::AppInfo &app);
    std::shared_ptr<ScanTask> replaceScanTask();
    std::function<void(const QString &, double)> progressHandler(const std::shared_ptr<ScanTask> &task);
    void countScan();
    // `undoable`: the batch went through and joins the undo history here.
    void finishTrash(TrashResult result, bool interrupted, bool undoable, const std::optional<engine::AppInfo> &app,
                     const QString &batchId, const std::shared_ptr<InProgressBatch> &record);
    void pushUndoBatch(UndoBatch batch);
    // Gives the memory of a finished batch back to the system.
    void releaseBatchMemory();
    void startTrash(const engine::GroupedResults &files, const std::function<bool(const engine::FileItem &)> &chosen);
    void startTrash(std::vector<engine::FileItem> items);
    void rollBackUndo(const std::shared_ptr<const TrashBatch> &batch, const QString &batchId,
                      const RestoreResult &outcome);
    void finishUndo();
    void recoverInterruptedBatches();
    void setRecoveryNotice(std::optional<QString> notice);
    void setJournalNotice(std::optional<QString> notice);
    // Notes a failed journal write: it reaches the user as journalNotice().
    void journalWritten(bool ok, const char *notice);
    void beginBusy();
    void endBusy();

    engine::Locations locations_;
    bool installedAppIcons_ = true;
    State state_;
    std::vector<engine::AppInfo> installedApps_;
    std::optional<engine::AppInfo> selectedApp_;
    QString searchQuery_;
    TrashHistory undoHistory_;
    bool showExclusions_ = false;
    std::unique_ptr<ResultsModel> results_;
    // Ticked paths that the results model does not list (a caller may tick any path).
    std::set<std::string> otherTicks_;
    mutable std::set<std::string> selectedFilePaths_;
    mutable bool selectedFilePathsStale_ = false;
    bool selectionMuted_ = false;
    bool selectionTouched_ = false;
    std::optional<QString> currentOperationDetail_;
    double scanProgress_ = 0;
    std::shared_ptr<ScanTask> currentScanTask_;
    bool undoRunning_ = false;
    int pendingUndos_ = 0;
    QString frontEnd_;
    std::stop_source batchStop_, undoStop_;
    int busy_ = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> idleWaiters_;
    std::optional<QString> recoveryNotice_;
    std::optional<QString> journalNotice_;
    TrashReport lastTrashReport_, lastUndoReport_;
    AppStats &stats_;
    QStringList resultNotes_;
    std::unique_ptr<engine::FileScanner> scanner_;
    std::unique_ptr<TrashService> trashService_;
    std::unique_ptr<Uninstaller> uninstaller_; // last: it uses the services above
};

} // namespace app
