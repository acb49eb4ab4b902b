// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/InstalledApps.h"
#include "app/ResultsModel.h"
#include "app/StartNote.h"
#include "app/State.h"
#include "app/TrashController.h"
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/Locations.h"
#include "engine/RemovalFindings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {
class ExclusionStorage;
class FileScanner;
} // namespace engine

namespace app {

class AppStats;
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

// Construction choices.
struct MainViewModelOptions {
    // The trash controller the view model moves files with; absent, it makes
    // its own (with `stats`). When given, it outlives the view model.
    TrashController *trash = nullptr;
    // The totals and the pattern store; absent means the process-wide instances.
    // Either one, when given, outlives the view model.
    AppStats *stats = nullptr;
    engine::ExclusionStorage *exclusions = nullptr;
    // False: installed applications are listed without icons, which a view
    // then reads on its own (the window's list shows its rows sooner).
    bool installedAppIcons = true;
};

// The application's state: which panel shows, the installed apps and the
// one picked, the running scan and the notes on its results. Main thread
// only: every field is read and written there, and a setter given an equal
// value notifies nobody. Scans run on the scanner's thread; moving files to
// the Trash and back is the trash controller's, whose batches this follows.
class MainViewModel : public QObject {
    Q_OBJECT
public:
    explicit MainViewModel(engine::Locations locations, QObject *parent = nullptr);
    MainViewModel(engine::Locations locations, MainViewModelOptions options, QObject *parent = nullptr);
    ~MainViewModel() override;

    // Fields.
    const State &state() const { return state_; }
    const std::vector<engine::AppInfo> &installedApps() const { return installedApps_; }
    // The app picked in the list (or dropped), whose files are on show.
    const std::optional<engine::AppInfo> &pickedApp() const { return pickedApp_; }
    const QString &searchQuery() const { return searchQuery_; }
    bool showExclusions() const { return showExclusions_; }
    const std::optional<QString> &currentOperationDetail() const { return currentOperationDetail_; }
    double scanProgress() const { return scanProgress_; }
    const std::shared_ptr<ScanTask> &currentScanTask() const { return currentScanTask_; }
    engine::FileScanner &scanner() { return *scanner_; }
    TrashController &trash() const { return trash_; }
    AppStats &stats() const { return stats_; }
    const engine::Locations &locations() const { return locations_; }
    // Sentences that qualify the current scan's results: who removes the
    // application (a package, Flatpak or snap), which leftover rules were off
    // and why. Set when a scan starts; empty in the macOS layout.
    const QStringList &resultNotes() const { return resultNotes_; }
    // What the start panel says about the action that ended there; none
    // once the state moves on.
    const StartNote &startNote() const { return startNote_; }
    // What the removal watcher found and the user has not reviewed or
    // dismissed yet (the start panel lists them). Read from Brushwick's data
    // folder when the app list is refreshed.
    const std::vector<engine::RemovalFinding> &removalFindings() const { return removalFindings_; }

    void setSearchQuery(const QString &query);
    void setShowExclusions(bool show);

    // Derived values.
    bool isScanning() const;
    std::vector<engine::AppInfo> filteredApps() const;

    // Scans.
    void pickApp(const engine::AppInfo &app);
    // A dropped or chosen app: a bundle, or in the Linux layout a desktop entry or an AppImage.
    void openAppBundle(const std::filesystem::path &url);
    void startDeepScan();
    void startLeftoverScan();
    // The leftover scan limited to what a removed app left, as the removal
    // watcher found it; the finding is then forgotten (it has been reviewed).
    // False, changing nothing, when no such finding is kept.
    bool reviewRemovalFinding(const QUuid &id);
    void dismissRemovalFinding(const QUuid &id);
    void refreshRemovalFindings();
    void cancelScan();
    void reset();
    void refreshInstalledApps();

    // The results of the last scan shown, with their ticks: the one store
    // of both, which every view reads and ticks through. It keeps them while
    // a deep scan or a trash batch runs and lets them go when the user moves on.
    ResultsModel &resultsModel() { return *results_; }
    const ResultsModel &resultsModel() const { return *results_; }

    // Trash and undo, through the trash controller; the state follows.
    // Moves the ticked items of the results on show.
    void trashTicked();
    // Moves every item of `files`, whatever is ticked: the command line's own
    // list of paths, which no results model needs to hold.
    void trashFiles(engine::GroupedResults files);
    void undoLastTrash();
    // Shows `message` as the error state (a flow beside the view model's own, such as an uninstall).
    void showError(const QString &message);
    // Follows what `uninstaller` ends with: a removed app leaves the list, and
    // a removal that failed after its files had moved shows as the error.
    // Connect it before the views, which read the state it leaves.
    void follow(Uninstaller &uninstaller);

    static QString noRelatedFilesMessage(const QString &appName);

signals:
    void stateChanged();
    void installedAppsChanged();
    void removalFindingsChanged();
    void pickedAppChanged();
    void searchQueryChanged();
    void showExclusionsChanged();
    void currentOperationDetailChanged();
    void scanProgressChanged();
    void resultNotesChanged();
    void startNoteChanged();
    // A trash batch or an undo has finished and its outcome is the state.
    void trashFinished();
    void undoFinished();

private:
    template <class T> void assign(T &field, T value, void (MainViewModel::*changed)());
    void setState(State state);
    void setInstalledApps(std::vector<engine::AppInfo> apps);
    void setPickedApp(std::optional<engine::AppInfo> app);
    // Lets the results model's items and their ticks go.
    void releaseResults();
    // Shows `files` in the results model, keeping the ticks of their paths.
    void adoptResults(const SharedResults &files);
    void setCurrentOperationDetail(std::optional<QString> detail);
    void setScanProgress(double progress);
    void setResultNotes(QStringList notes);
    void setStartNote(StartNote note);
    void runLeftoverScan(const std::optional<engine::RemovalFinding> &finding);

    // `counted`: the user asked for it (an undo's rescan is not counted).
    void startRelatedFileScan(const engine::AppInfo &app, bool counted = true);
    // The Linux layout after an undo: the app's results again while the app
    // is there, else the start panel saying what came back.
    void returnAfterUndo(const UndoOutcome &outcome);
    std::shared_ptr<ScanTask> replaceScanTask();
    std::function<void(const QString &, double)> progressHandler(const std::shared_ptr<ScanTask> &task);
    void countScan();
    void startTrash(std::vector<engine::FileItem> items);
    void batchFinished(const TrashOutcome &outcome);
    void undone(const UndoOutcome &outcome);

    engine::Locations locations_;
    bool installedAppIcons_ = true;
    State state_;
    std::vector<engine::AppInfo> installedApps_;
    AppLookupIndex lookupIndex_; // of installedApps_, made when it is set
    std::optional<engine::AppInfo> pickedApp_;
    QString searchQuery_;
    bool showExclusions_ = false;
    std::unique_ptr<ResultsModel> results_;
    std::optional<QString> currentOperationDetail_;
    double scanProgress_ = 0;
    std::shared_ptr<ScanTask> currentScanTask_;
    AppStats &stats_;
    QStringList resultNotes_;
    StartNote startNote_;
    // What an uninstall removed with the trash batch that went with it, by batch id.
    struct Removal {
        QString reinstallCommand;
        engine::AppOrigin origin = engine::AppOrigin::package;
        QString name;
    };
    std::map<QString, Removal> removals_;
    QPointer<Uninstaller> uninstaller_;
    std::vector<engine::RemovalFinding> removalFindings_;
    std::unique_ptr<engine::FileScanner> scanner_;
    std::unique_ptr<TrashController> ownTrash_; // only when none was given
    TrashController &trash_;
};

} // namespace app
