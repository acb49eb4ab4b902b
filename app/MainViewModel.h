#pragma once
#include "app/State.h"
#include "app/TrashResult.h"
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/Locations.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {
class ExclusionStorage;
class FileScanner;
}

namespace app {

class AppStats;
class TrashService;

// One undo batch: what a trash batch moved and where to.
using TrashBatch = std::vector<TrashedPair>;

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
    // The totals and the pattern store; absent means the process-wide instances.
    // Either one, when given, outlives the view model.
    AppStats *stats = nullptr;
    engine::ExclusionStorage *exclusions = nullptr;
    // False: installed applications are listed without icons, which a view
    // then reads on its own (the window's list shows its rows sooner).
    bool installedAppIcons = true;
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
    const std::vector<TrashBatch> &undoHistory() const { return undoHistory_; }
    bool showExclusions() const { return showExclusions_; }
    const std::set<std::string> &selectedFilePaths() const { return selectedFilePaths_; }
    const std::optional<QString> &currentOperationDetail() const { return currentOperationDetail_; }
    double scanProgress() const { return scanProgress_; }
    const std::shared_ptr<ScanTask> &currentScanTask() const { return currentScanTask_; }
    engine::FileScanner &scanner() { return *scanner_; }
    TrashService &trashService() { return *trashService_; }
    AppStats &stats() const { return stats_; }
    const engine::Locations &locations() const { return locations_; }
    // The per-item failures of the last finished trash batch (for the command line's report).
    const std::vector<TrashFailure> &lastTrashFailures() const { return lastTrashFailures_; }

    void setSearchQuery(const QString &query);
    void setShowExclusions(bool show);

    // Derived values.
    bool isScanning() const;
    std::vector<engine::AppInfo> filteredApps() const;

    // Scans.
    void selectApp(const engine::AppInfo &app);
    void openAppBundle(const std::filesystem::path &url);
    void startDeepScan();
    void startLeftoverScan();
    void cancelScan();
    void reset();
    void refreshInstalledApps();

    // Ticks of found items, keyed by path.
    void toggleSelection(const std::string &path);
    void selectAll(const engine::GroupedResults &files);
    void deselectAll();
    void setSelection(const std::vector<engine::FileItem> &items, bool ticked);
    int selectedCount(const engine::GroupedResults &files) const;
    bool isSelected(const std::string &path) const;

    // Trash and undo.
    void trashSelectedFiles(const engine::GroupedResults &files);
    void undoLastTrash();

    // The deep scan's new items added to the results on display, each path once.
    static engine::GroupedResults mergeDeepScanResults(engine::GroupedResults files,
                                                       const engine::GroupedResults &found);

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
    // A trash batch or an undo has finished and applied its outcome.
    void trashFinished();
    void undoFinished();

private:
    template <class T>
    void assign(T &field, T value, void (MainViewModel::*changed)());
    void setState(State state);
    void setInstalledApps(std::vector<engine::AppInfo> apps);
    void setSelectedApp(std::optional<engine::AppInfo> app);
    void setUndoHistory(std::vector<TrashBatch> history);
    void setSelectedFilePaths(std::set<std::string> paths);
    void setCurrentOperationDetail(std::optional<QString> detail);
    void setScanProgress(double progress);

    void startRelatedFileScan(const engine::AppInfo &app);
    std::shared_ptr<ScanTask> replaceScanTask();
    std::function<void(const QString &, double)> progressHandler(const std::shared_ptr<ScanTask> &task);
    void countScan();
    void finishTrash(const TrashResult &result, const std::optional<engine::AppInfo> &app);
    void finishUndo();

    engine::Locations locations_;
    bool installedAppIcons_ = true;
    State state_;
    std::vector<engine::AppInfo> installedApps_;
    std::optional<engine::AppInfo> selectedApp_;
    QString searchQuery_;
    std::vector<TrashBatch> undoHistory_;
    bool showExclusions_ = false;
    std::set<std::string> selectedFilePaths_;
    std::optional<QString> currentOperationDetail_;
    double scanProgress_ = 0;
    std::shared_ptr<ScanTask> currentScanTask_;
    bool undoRunning_ = false;
    int pendingUndos_ = 0;
    std::vector<TrashFailure> lastTrashFailures_;
    AppStats &stats_;
    std::unique_ptr<engine::FileScanner> scanner_;
    std::unique_ptr<TrashService> trashService_;
};

inline constexpr int kMaxUndoBatches = 10;

} // namespace app
