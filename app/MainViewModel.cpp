// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainViewModel.h"

#include "app/AppStats.h"
#include "app/InstalledApps.h"
#include "app/Uninstaller.h"
#include "engine/ExclusionStorage.h"
#include "engine/FileScanner.h"
#include "engine/HomeLayout.h"
#include "engine/RemovalWatch.h"
#include "platform/FileSystem.h"
#include "platform/QueuedContinuation.h"

#include <QPointer>

#include <algorithm>

#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace app {

namespace {
const char *const kNotABundle = QT_TRANSLATE_NOOP("app::MainViewModel", "Not an application bundle");
const char *const kUnreadableBundle = QT_TRANSLATE_NOOP("app::MainViewModel", "Could not read app bundle");
const char *const kNotAnAppFile =
    QT_TRANSLATE_NOOP("app::MainViewModel", "Not an application: choose a desktop entry (.desktop) or an AppImage");
const char *const kNoFilesSelected = QT_TRANSLATE_NOOP("app::MainViewModel", "No files selected");

State errorState(const QString &message, State::Error::Kind kind = State::Error::Kind::other) {
    return State{State::Error{message, kind, QString()}};
}
} // namespace

MainViewModel::MainViewModel(engine::Locations locations, QObject *parent)
    : MainViewModel(std::move(locations), MainViewModelOptions{}, parent) {}

MainViewModel::MainViewModel(engine::Locations locations, MainViewModelOptions options, QObject *parent)
    : QObject(parent), locations_(std::move(locations)), installedAppIcons_(options.installedAppIcons),
      results_(std::make_unique<ResultsModel>()), stats_(options.stats ? *options.stats : AppStats::shared()),
      scanner_(std::make_unique<engine::FileScanner>(
          locations_, options.exclusions ? *options.exclusions : engine::ExclusionStorage::shared())),
      ownTrash_(options.trash
                    ? nullptr
                    : std::make_unique<TrashController>(locations_, TrashControllerOptions{.stats = &stats_})),
      trash_(options.trash ? *options.trash : *ownTrash_) {
    results_->setCategoryNames(engine::CategoryNames::of(locations_));
    // Any batch shows here, whoever started it (an uninstall moves its files too).
    connect(&trash_, &TrashController::batchStarted, this, [this] {
        setState(State{State::Trashing{}});
        setCurrentOperationDetail(tr("Preparing..."));
    });
    connect(&trash_, &TrashController::progress, this,
            [this](const QString &name) { setCurrentOperationDetail(name); });
    connect(&trash_, &TrashController::batchFinished, this, &MainViewModel::batchFinished);
    connect(&trash_, &TrashController::undoFinished, this, &MainViewModel::undone);
}

MainViewModel::~MainViewModel() {
    if (currentScanTask_)
        currentScanTask_->cancel();
}

QString MainViewModel::noRelatedFilesMessage(const QString &appName) {
    //: %1 is the application's name
    return tr("No related files found for \"%1\"").arg(appName);
}

// --- Setters: an equal value notifies nobody.

namespace {
// A scan's notes qualify its results and the panel it ends on; every other
// change of state ends them.
bool notesCarryOver(const State &from, const State &to) {
    if (from.is<State::Scanning>())
        return to.is<State::Scanned>() || to.is<State::Error>();
    if (from.is<State::Scanned>())
        return to.is<State::Scanning>(); // a deep scan of the same results
    if (from.is<State::LeftoverScanning>())
        return to.is<State::LeftoverScanned>() || to.is<State::Idle>();
    return false;
}
} // namespace

template <class T> void MainViewModel::assign(T &field, T value, void (MainViewModel::*changed)()) {
    if (field == value)
        return;
    field = std::move(value);
    emit(this->*changed)();
}

void MainViewModel::setState(State state) {
    if (state_ == state)
        return;
    // The notice of a start's roll-back is shown once, until the state moves on.
    trash_.clearRecoveryNotice();
    if (!notesCarryOver(state_, state))
        setResultNotes({});
    setStartNote({});
    // The model holds the results before anyone hears of the new state.
    if (const auto *scanned = state.as<State::Scanned>())
        adoptResults(scanned->files);
    else if (const auto *leftovers = state.as<State::LeftoverScanned>())
        adoptResults(leftovers->files);
    assign(state_, std::move(state), &MainViewModel::stateChanged);
}

void MainViewModel::setInstalledApps(std::vector<engine::AppInfo> apps) {
    if (installedApps_ == apps)
        return;
    installedApps_ = std::move(apps);
    // Once per list, not per keystroke: filteredApps runs on every key typed.
    lookupIndex_ = AppLookupIndex(installedApps_);
    emit installedAppsChanged();
}

void MainViewModel::setPickedApp(std::optional<engine::AppInfo> app) {
    assign(pickedApp_, std::move(app), &MainViewModel::pickedAppChanged);
}

void MainViewModel::setSearchQuery(const QString &query) {
    assign(searchQuery_, query, &MainViewModel::searchQueryChanged);
}

void MainViewModel::setShowExclusions(bool show) {
    assign(showExclusions_, show, &MainViewModel::showExclusionsChanged);
}

void MainViewModel::setCurrentOperationDetail(std::optional<QString> detail) {
    assign(currentOperationDetail_, std::move(detail), &MainViewModel::currentOperationDetailChanged);
}

void MainViewModel::setScanProgress(double progress) {
    assign(scanProgress_, progress, &MainViewModel::scanProgressChanged);
}

void MainViewModel::setResultNotes(QStringList notes) {
    assign(resultNotes_, std::move(notes), &MainViewModel::resultNotesChanged);
}

void MainViewModel::setStartNote(StartNote note) {
    assign(startNote_, std::move(note), &MainViewModel::startNoteChanged);
}

// --- Derived values.

bool MainViewModel::isScanning() const {
    return state_.is<State::Scanning>() || state_.is<State::LeftoverScanning>();
}

std::vector<engine::AppInfo> MainViewModel::filteredApps() const {
    return filterApps(installedApps_, searchQuery_, lookupIndex_);
}

// --- Scans.

std::shared_ptr<ScanTask> MainViewModel::replaceScanTask() {
    // The older walk stops at its next entry instead of running to its end.
    if (currentScanTask_)
        currentScanTask_->cancel();
    setScanProgress(0);
    currentScanTask_ = std::make_shared<ScanTask>();
    return currentScanTask_;
}

std::function<void(const QString &, double)> MainViewModel::progressHandler(const std::shared_ptr<ScanTask> &task) {
    // The scanner delivers reports as queued main-thread jobs, in order. A report of
    // an abandoned scan is dropped, so it cannot overwrite a newer scan's progress.
    QPointer<MainViewModel> self(this);
    return [self, task](const QString &detail, double fraction) {
        if (!self || task->isCancelled())
            return;
        self->setCurrentOperationDetail(detail);
        self->setScanProgress(fraction);
    };
}

void MainViewModel::countScan() {
    auto &stats = stats_;
    stats.setTotalScans(stats.totalScans() + 1);
    stats.save();
}

void MainViewModel::startRelatedFileScan(const engine::AppInfo &app, bool counted) {
    setPickedApp(app);
    releaseResults();
    setState(State{State::Scanning{app}});
    const auto note = engine::removalNote(app);
    setResultNotes(note ? QStringList{*note} : QStringList{});
    if (counted)
        countScan();
    const auto task = replaceScanTask();
    setCurrentOperationDetail(tr("Starting scan..."));
    platform::whenFinished(scanner_->scanRelatedFiles(app, progressHandler(task), task->token()), this,
                           [this, task, app](engine::GroupedResults result) {
                               if (task->isCancelled())
                                   return;
                               setCurrentOperationDetail(std::nullopt);
                               setScanProgress(1);
                               if (!result.empty()) {
                                   setState(State{State::Scanned{app, SharedResults(std::move(result))}});
                                   results_->tickOffered();
                               } else {
                                   setState(State{State::Error{noRelatedFilesMessage(app.name),
                                                               State::Error::Kind::noRelatedFiles, app.name}});
                               }
                           });
}

void MainViewModel::pickApp(const engine::AppInfo &app) {
    // In the Linux layout the start panel shows no app, whatever is still
    // marked: picking the marked one there scans it, as the mark promises.
    const bool shown = locations_.layout() != engine::Layout::linuxDesktop || !state_.is<State::Idle>();
    if (shown && pickedApp_ && pickedApp_->appId == app.appId) {
        reset();
        return;
    }
    startRelatedFileScan(app);
}

void MainViewModel::openAppBundle(const std::filesystem::path &url) {
    const auto opened = engine::appFromFile(locations_, url);
    if (!opened.app) {
        const char *message = opened.error == engine::AppFileError::notABundle         ? kNotABundle
                              : opened.error == engine::AppFileError::unreadableBundle ? kUnreadableBundle
                                                                                       : kNotAnAppFile;
        setState(errorState(tr(message)));
        return;
    }
    startRelatedFileScan(*opened.app);
}

void MainViewModel::startDeepScan() {
    const auto *scanned = state_.as<State::Scanned>();
    if (!scanned)
        return;
    const engine::AppInfo app = scanned->app;
    const SharedResults files = scanned->files;
    setState(State{State::Scanning{app}});
    const auto task = replaceScanTask();
    setCurrentOperationDetail(tr("Starting deep scan..."));
    platform::whenFinished(
        scanner_->deepScan(app, progressHandler(task), task->token()), this,
        [this, task, app, files](engine::GroupedResults found) mutable {
            if (task->isCancelled())
                return;
            setCurrentOperationDetail(std::nullopt);
            setScanProgress(1);
            setState(State{State::Scanned{app, SharedResults(engine::mergeNewItems(*files, std::move(found)))}});
            results_->tickOffered();
        });
}

void MainViewModel::startLeftoverScan() {
    runLeftoverScan(std::nullopt);
}

bool MainViewModel::reviewRemovalFinding(const QUuid &id) {
    const auto data = engine::brushwickDataFolder(locations_);
    const auto finding = data.empty() ? std::nullopt : engine::removalFinding(data, id);
    if (!finding)
        return false;
    engine::forgetRemovalFinding(data, id);
    refreshRemovalFindings();
    runLeftoverScan(finding);
    return true;
}

void MainViewModel::dismissRemovalFinding(const QUuid &id) {
    const auto data = engine::brushwickDataFolder(locations_);
    if (!data.empty())
        engine::forgetRemovalFinding(data, id);
    refreshRemovalFindings();
}

void MainViewModel::refreshRemovalFindings() {
    const auto data = engine::brushwickDataFolder(locations_);
    auto findings = data.empty() ? std::vector<engine::RemovalFinding>{} : engine::readRemovalFindings(data);
    if (findings == removalFindings_)
        return;
    removalFindings_ = std::move(findings);
    emit removalFindingsChanged();
}

void MainViewModel::runLeftoverScan(const std::optional<engine::RemovalFinding> &finding) {
    setPickedApp(std::nullopt);
    releaseResults();
    setState(State{State::LeftoverScanning{}});
    setResultNotes(engine::leftoverRuleNotes(locations_));
    countScan();
    const auto task = replaceScanTask();
    setCurrentOperationDetail(tr("Scanning for leftovers..."));
    auto scan = finding ? scanner_->scanLeftoversOf(*finding, progressHandler(task), task->token())
                        : scanner_->scanLeftovers(progressHandler(task), task->token());
    platform::whenFinished(scan, this, [this, task](engine::GroupedResults result) {
        if (task->isCancelled())
            return;
        setCurrentOperationDetail(std::nullopt);
        setScanProgress(1);
        // Which removed packages the items are named after, with their dates.
        const auto named = engine::leftoverResultNotes(locations_, result);
        if (!named.isEmpty())
            setResultNotes(resultNotes_ + named);
        if (!result.empty()) {
            setState(State{State::LeftoverScanned{SharedResults(std::move(result))}});
        } else {
            setState(State{State::Idle{}});
            // The scan ends visibly on the start panel.
            setStartNote({StartNote::Kind::noLeftovers});
        }
    });
}

void MainViewModel::cancelScan() {
    if (currentScanTask_)
        currentScanTask_->cancel();
    currentScanTask_.reset();
    setCurrentOperationDetail(std::nullopt);
    // Notes qualify results; a scan called off has none.
    setResultNotes({});
    setState(State{State::Idle{}});
}

void MainViewModel::reset() {
    setState(State{State::Idle{}});
    setPickedApp(std::nullopt);
    releaseResults();
    trash_.clearRecoveryNotice();
    // The journal keeps the batches: the command line can still undo them.
    trash_.forgetHistory();
    removals_.clear();
    setResultNotes({});
    setStartNote({});
}

void MainViewModel::refreshInstalledApps() {
    setInstalledApps(engine::installedApps(locations_, installedAppIcons_));
    // What was listed once is remembered, so that its files can be recognised after it is gone.
    engine::rememberListedApps(locations_, installedApps_);
    refreshRemovalFindings();
}

// --- Ticks: kept in the results model alone.

void MainViewModel::releaseResults() {
    results_->setResults(nullptr);
}

void MainViewModel::adoptResults(const SharedResults &files) {
    if (results_->results() == files.pointer())
        return;
    // The ticks are the same before and after: only the items change (a
    // deep scan's merge, the results shown again after a batch).
    results_->setResults(files.pointer(), results_->tickedPaths());
}

// --- Trash and undo.

void MainViewModel::trashTicked() {
    const auto &files = results_->results();
    startTrash(files ? engine::uniqueItems(*files,
                                           [this](const engine::FileItem &item) {
                                               return results_->isTicked(results_->indexOfPath(item.pathKey()));
                                           })
                     : std::vector<engine::FileItem>{});
}

void MainViewModel::trashFiles(engine::GroupedResults files) {
    startTrash(engine::uniqueItems(std::move(files)));
}

void MainViewModel::startTrash(std::vector<engine::FileItem> items) {
    if (items.empty()) {
        setState(errorState(tr(kNoFilesSelected)));
        return;
    }
    trash_.trash(std::move(items));
}

void MainViewModel::batchFinished(const TrashOutcome &outcome) {
    setCurrentOperationDetail(std::nullopt);
    if (outcome.ok() && pickedApp_ && !platform::entryExists(pickedApp_->path)) {
        // The app itself went with its files.
        auto apps = installedApps_;
        std::erase_if(apps, [&](const engine::AppInfo &a) { return a.appId == pickedApp_->appId; });
        setInstalledApps(std::move(apps));
    }
    setState(outcome.ok()
                 ? State{State::Trashed{outcome.count, outcome.folders}}
                 : errorState(*outcome.error, outcome.needsFullDiskAccess ? State::Error::Kind::noFullDiskAccess
                                                                          : State::Error::Kind::other));
    emit trashFinished();
}

void MainViewModel::undoLastTrash() {
    trash_.undoLast();
}

void MainViewModel::undone(const UndoOutcome &outcome) {
    if (outcome.error) {
        setState(errorState(*outcome.error));
    } else if (outcome.interrupted) {
        // The batch stays as it was: nothing to show.
    } else if (locations_.layout() == engine::Layout::linuxDesktop && !(uninstaller_ && uninstaller_->isBusy())) {
        // (An uninstall putting its files back ends as below: its own outcome follows.)
        returnAfterUndo(outcome);
    } else {
        // Older batches stay undoable: the panel shows the newest of them.
        const auto &history = trash_.history();
        setState(history.empty() ? State{State::Idle{}} : State{State::Trashed{int(history.back().size())}});
    }
    emit undoFinished();
}

void MainViewModel::returnAfterUndo(const UndoOutcome &outcome) {
    const auto &report = trash_.lastUndoReport();
    std::optional<Removal> removal;
    if (const auto it = removals_.find(outcome.batchId); it != removals_.end()) {
        removal = it->second;
        removals_.erase(it);
    }
    // The files are back where they were: show them again, ticked afresh.
    if (!removal && pickedApp_ && platform::entryExists(pickedApp_->path)) {
        startRelatedFileScan(*pickedApp_, false);
        return;
    }
    setPickedApp(std::nullopt);
    releaseResults();
    setState(State{State::Idle{}});
    StartNote note{StartNote::Kind::undone, int(report.restored), int(report.skipped.size())};
    if (removal) {
        note.reinstallCommand = removal->reinstallCommand;
        note.removedOrigin = removal->origin;
        note.removedName = removal->name;
    }
    setStartNote(std::move(note));
}

void MainViewModel::showError(const QString &message) {
    setState(errorState(message));
}

void MainViewModel::follow(Uninstaller &uninstaller) {
    uninstaller_ = &uninstaller;
    connect(&uninstaller, &Uninstaller::finished, this, [this, &uninstaller] {
        const auto &report = uninstaller.lastReport();
        if (!report)
            return;
        // An undo of the batch says what it cannot bring back.
        if (report->removed && !report->batchId.isEmpty())
            removals_[report->batchId] = {report->reinstallCommand, report->origin, report->packageName};
        if (report->removed)
            refreshInstalledApps(); // its desktop entries are gone with it
        else if (report->failedAfterMove)
            setState(errorState(report->message, State::Error::Kind::uninstallFailed));
    });
}

} // namespace app
