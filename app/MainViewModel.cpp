#include "app/MainViewModel.h"

#include "app/AppStats.h"
#include "app/InstalledApps.h"
#include "app/RecoveredBytes.h"
#include "app/TrashService.h"
#include "app/Uninstaller.h"
#include "engine/ExclusionStorage.h"
#include "engine/FileScanner.h"
#include "engine/HomeLayout.h"
#include "platform/FileSystem.h"
#include "platform/FreedMemory.h"
#include "platform/QueuedContinuation.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace app {

namespace {
const char *const kNotABundle = "Not an application bundle";
const char *const kUnreadableBundle = "Could not read app bundle";
const char *const kNotAnAppFile = "Not an application: choose a desktop entry (.desktop) or an AppImage";
const char *const kNoFilesSelected = "No files selected";
const char *const kSomeFilesNotMoved = "Delete was unsuccessful. Some files could not be moved.";
const char *const kFullDiskAccessNeeded =
    "Delete was unsuccessful. Full Disk Access is required. Open System Settings > Privacy & Security > "
    "Full Disk Access and add Brushwick.";
const char *const kRestoreFailed = "Could not restore files. They may have been permanently deleted.";
const char *const kInterrupted = "Move to Trash interrupted. The items already moved were put back.";
const char *const kJournalNotWritten =
    "The undo journal could not be written: this move cannot be undone once Brushwick quits.";
const char *const kJournalNotUpdated =
    "The undo journal could not be updated: the command line may still offer to undo this move.";

// The pairs of a batch that are back: each one put back, and each that came
// back inside a folder put back, so an undo counts the items its move to the
// Trash counted (a deep scan lists a folder and a file inside it).
std::size_t pairsBack(const TrashBatch &batch, const std::vector<std::string> &restored) {
    // A lookup per ancestor keeps a batch of 100,000 linear.
    const std::unordered_set<std::string_view> back(restored.begin(), restored.end());
    const auto cameBack = [&](std::string_view path) {
        if (back.contains(path))
            return true;
        for (auto slash = path.rfind('/'); slash != std::string_view::npos && slash > 0;
             slash = path.rfind('/', slash - 1)) {
            if (back.contains(path.substr(0, slash)))
                return true;
        }
        return false;
    };
    return std::size_t(std::count_if(batch.begin(), batch.end(), [&](const TrashedPair &pair) {
        return pair.trashed != pair.original && cameBack(pair.original);
    }));
}

QString itemCountText(std::size_t count) {
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

engine::FileItem itemAt(const std::filesystem::path &path) {
    return engine::FileItem::make(path, QString::fromStdString(std::string(platform::lastPathComponent(path.native()))),
                                  engine::FileCategory::other);
}
} // namespace

MainViewModel::MainViewModel(engine::Locations locations, QObject *parent)
    : MainViewModel(std::move(locations), MainViewModelOptions{}, parent) {}

MainViewModel::MainViewModel(engine::Locations locations, MainViewModelOptions options, QObject *parent)
    : QObject(parent), locations_(std::move(locations)), installedAppIcons_(options.installedAppIcons),
      undoHistory_(locations_.stateFolder, options.frontEnd), frontEnd_(options.frontEnd),
      stats_(options.stats ? *options.stats : AppStats::shared()),
      scanner_(std::make_unique<engine::FileScanner>(
          locations_, options.exclusions ? *options.exclusions : engine::ExclusionStorage::shared())),
      // An empty program is refused up front by the administrator move: nothing is run.
      trashService_(std::make_unique<TrashService>(
          locations_, options.allowElevation ? std::filesystem::path(platform::defaultElevationProgram)
                                             : std::filesystem::path())) {
    results_ = std::make_unique<ResultsModel>();
    // A view ticking rows in the model changes the selection.
    connect(results_.get(), &ResultsModel::ticksChanged, this, [this] {
        if (selectionMuted_)
            selectionTouched_ = true;
        else
            selectionChanged();
    });
    if (options.undoHistoryFromJournal)
        undoHistory_.loadJournal();
    uninstaller_ = std::make_unique<Uninstaller>(*this);
    recoverInterruptedBatches();
}

MainViewModel::~MainViewModel() {
    if (currentScanTask_)
        currentScanTask_->cancel();
    // A batch still running stops at its next item; its outcome has nobody
    // to go to, so its in-progress record stays for the next start to roll back.
    interruptTrash();
}

QString MainViewModel::noRelatedFilesMessage(const QString &appName) {
    return QStringLiteral("No related files found for \"%1\"").arg(appName);
}

// --- Setters: an equal value notifies nobody.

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
    setRecoveryNotice(std::nullopt);
    // The model holds the results before anyone hears of the new state.
    if (const auto *scanned = state.as<State::Scanned>())
        adoptResults(scanned->files);
    else if (const auto *leftovers = state.as<State::LeftoverScanned>())
        adoptResults(leftovers->files);
    assign(state_, std::move(state), &MainViewModel::stateChanged);
}

void MainViewModel::setRecoveryNotice(std::optional<QString> notice) {
    assign(recoveryNotice_, std::move(notice), &MainViewModel::recoveryNoticeChanged);
}

void MainViewModel::setInstalledApps(std::vector<engine::AppInfo> apps) {
    assign(installedApps_, std::move(apps), &MainViewModel::installedAppsChanged);
}

void MainViewModel::setSelectedApp(std::optional<engine::AppInfo> app) {
    assign(selectedApp_, std::move(app), &MainViewModel::selectedAppChanged);
}

void MainViewModel::setSearchQuery(const QString &query) {
    assign(searchQuery_, query, &MainViewModel::searchQueryChanged);
}

void MainViewModel::setJournalNotice(std::optional<QString> notice) {
    assign(journalNotice_, std::move(notice), &MainViewModel::journalNoticeChanged);
}

void MainViewModel::journalWritten(bool ok, const char *notice) {
    if (!ok)
        setJournalNotice(QString::fromLatin1(notice));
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

// --- Derived values.

bool MainViewModel::isScanning() const {
    return state_.is<State::Scanning>() || state_.is<State::LeftoverScanning>();
}

std::vector<engine::AppInfo> MainViewModel::filteredApps() const {
    return filterApps(installedApps_, searchQuery_);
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

void MainViewModel::startRelatedFileScan(const engine::AppInfo &app) {
    setSelectedApp(app);
    clearSelection(true);
    setState(State{State::Scanning{app}});
    const auto note = engine::removalNote(app);
    setResultNotes(note ? QStringList{*note} : QStringList{});
    countScan();
    const auto task = replaceScanTask();
    setCurrentOperationDetail(QStringLiteral("Starting scan..."));
    platform::whenFinished(scanner_->scanRelatedFiles(app, progressHandler(task), task->token()), this,
                           [this, task, app](engine::GroupedResults result) {
                               if (task->isCancelled())
                                   return;
                               setCurrentOperationDetail(std::nullopt);
                               setScanProgress(1);
                               if (!result.empty()) {
                                   setState(State{State::Scanned{app, SharedResults(std::move(result))}});
                                   selectOffered();
                               } else {
                                   setState(State{State::Error{noRelatedFilesMessage(app.name)}});
                               }
                           });
}

void MainViewModel::selectApp(const engine::AppInfo &app) {
    if (selectedApp_ && selectedApp_->appId == app.appId) {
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
        setState(State{State::Error{QString::fromLatin1(message)}});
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
    setCurrentOperationDetail(QStringLiteral("Starting deep scan..."));
    platform::whenFinished(
        scanner_->deepScan(app, progressHandler(task), task->token()), this,
        [this, task, app, files](engine::GroupedResults found) mutable {
            if (task->isCancelled())
                return;
            setCurrentOperationDetail(std::nullopt);
            setScanProgress(1);
            setState(State{State::Scanned{app, SharedResults(mergeDeepScanResults(*files, std::move(found)))}});
            selectOffered();
        });
}

engine::GroupedResults MainViewModel::mergeDeepScanResults(engine::GroupedResults files, engine::GroupedResults found) {
    // Which of the found items are new, decided on views of the paths; no
    // list changes while the views live, then the new items move over.
    std::vector<std::pair<engine::FileCategory, std::vector<std::size_t>>> additions;
    {
        std::unordered_set<std::string_view> known;
        known.reserve(engine::itemCount(files) + engine::itemCount(found));
        for (const auto &[category, items] : files) {
            for (const auto &item : items)
                known.insert(item.pathKey());
        }
        for (const auto &[category, items] : found) {
            std::vector<std::size_t> picked;
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Inserting here also drops a path the deep scan named twice.
                if (known.insert(items[i].pathKey()).second)
                    picked.push_back(i);
            }
            if (!picked.empty())
                additions.emplace_back(category, std::move(picked));
        }
    }
    for (auto &[category, picked] : additions) {
        auto &source = found[category];
        auto &list = files[category];
        list.reserve(list.size() + picked.size());
        for (const std::size_t i : picked)
            list.push_back(std::move(source[i]));
        engine::sortByName(list);
    }
    return files;
}

void MainViewModel::startLeftoverScan() {
    setSelectedApp(std::nullopt);
    clearSelection(true);
    setState(State{State::LeftoverScanning{}});
    setResultNotes(engine::leftoverRuleNotes(locations_));
    countScan();
    const auto task = replaceScanTask();
    setCurrentOperationDetail(QStringLiteral("Scanning for leftovers..."));
    platform::whenFinished(scanner_->scanLeftovers(progressHandler(task), task->token()), this,
                           [this, task](engine::GroupedResults result) {
                               if (task->isCancelled())
                                   return;
                               setCurrentOperationDetail(std::nullopt);
                               setScanProgress(1);
                               // Which removed packages the items are named after, with their dates.
                               const auto named = engine::leftoverResultNotes(locations_, result);
                               if (!named.isEmpty())
                                   setResultNotes(resultNotes_ + named);
                               if (!result.empty())
                                   setState(State{State::LeftoverScanned{SharedResults(std::move(result))}});
                               else
                                   setState(State{State::Idle{}});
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
    setSelectedApp(std::nullopt);
    clearSelection(true);
    setRecoveryNotice(std::nullopt);
    // The journal keeps the batches: the command line can still undo them.
    if (!undoHistory_.empty()) {
        undoHistory_.reset();
        emit undoHistoryChanged();
    }
    setJournalNotice(std::nullopt);
    setResultNotes({});
    // An undo asked for before the reset has no batch left to take.
    pendingUndos_ = 0;
}

void MainViewModel::refreshInstalledApps() {
    setInstalledApps(loadInstalledApps(locations_, installedAppIcons_));
    // What was listed once is remembered, so that its files can be recognised after it is gone.
    engine::rememberListedApps(locations_, installedApps_);
}

// --- Selection.

// Ticks live in the results model (by index, with per-category counts) for
// the paths it lists, and in a small set for any other path a caller ticks;
// the set of all ticked paths is built only when someone asks for it.

const std::set<std::string> &MainViewModel::selectedFilePaths() const {
    if (selectedFilePathsStale_) {
        selectedFilePaths_ = results_->tickedPaths();
        selectedFilePaths_.insert(otherTicks_.begin(), otherTicks_.end());
        selectedFilePathsStale_ = false;
    }
    return selectedFilePaths_;
}

void MainViewModel::selectionChanged() {
    selectedFilePathsStale_ = true;
    emit selectedFilePathsChanged();
}

template <class Change> void MainViewModel::changeSelection(Change &&change) {
    const bool outer = !selectionMuted_;
    selectionMuted_ = true;
    change();
    if (!outer)
        return;
    selectionMuted_ = false;
    if (std::exchange(selectionTouched_, false))
        selectionChanged();
}

void MainViewModel::clearSelection(bool release) {
    const bool hadTicks = results_->tickedCount() > 0 || !otherTicks_.empty();
    changeSelection([&] {
        otherTicks_.clear();
        if (release)
            results_->setResults(nullptr);
        else
            results_->untickAll();
        selectionTouched_ = hadTicks;
    });
}

void MainViewModel::adoptResults(const SharedResults &files) {
    if (results_->results() == files.pointer())
        return;
    // The ticks are the same before and after: only where they are kept changes.
    std::set<std::string> ticked = selectedFilePaths();
    const bool muted = std::exchange(selectionMuted_, true);
    const bool touched = selectionTouched_;
    results_->setResults(files.pointer(), ticked);
    selectionMuted_ = muted;
    selectionTouched_ = touched;
    std::erase_if(ticked, [&](const std::string &path) { return results_->indexOfPath(path).isValid(); });
    otherTicks_ = std::move(ticked);
}

void MainViewModel::toggleSelection(const std::string &path) {
    changeSelection([&] {
        if (const QModelIndex row = results_->indexOfPath(path); row.isValid()) {
            results_->toggle(row);
        } else {
            if (!otherTicks_.erase(path))
                otherTicks_.insert(path);
            selectionTouched_ = true;
        }
    });
}

void MainViewModel::selectAll(const engine::GroupedResults &files) {
    changeSelection([&] {
        if (!otherTicks_.empty())
            selectionTouched_ = true;
        otherTicks_.clear();
        if (&files == results_->results().get()) {
            results_->tickAll();
            return;
        }
        QModelIndexList rows;
        for (const auto &[category, items] : files) {
            for (const auto &item : items) {
                if (const QModelIndex row = results_->indexOfPath(item.pathKey()); row.isValid())
                    rows.push_back(row);
                else
                    otherTicks_.insert(item.pathKey());
            }
        }
        if (!otherTicks_.empty())
            selectionTouched_ = true;
        results_->replaceTicks(rows);
    });
}

void MainViewModel::selectOffered() {
    changeSelection([&] {
        if (!otherTicks_.empty())
            selectionTouched_ = true;
        otherTicks_.clear();
        results_->tickOffered();
    });
}

void MainViewModel::selectOnly(const QModelIndexList &items) {
    changeSelection([&] {
        if (!otherTicks_.empty())
            selectionTouched_ = true;
        otherTicks_.clear();
        results_->replaceTicks(items);
    });
}

void MainViewModel::deselectAll() {
    clearSelection(false);
}

void MainViewModel::setSelection(const std::vector<engine::FileItem> &items, bool ticked) {
    changeSelection([&] {
        QModelIndexList rows;
        for (const auto &item : items) {
            if (const QModelIndex row = results_->indexOfPath(item.pathKey()); row.isValid())
                rows.push_back(row);
            else if (ticked ? otherTicks_.insert(item.pathKey()).second : otherTicks_.erase(item.pathKey()) > 0)
                selectionTouched_ = true;
        }
        results_->setTicked(rows, ticked);
    });
}

int MainViewModel::selectedCount(const engine::GroupedResults &files) const {
    if (&files == results_->results().get())
        return results_->tickedCount(); // other ticks lie outside these results
    std::unordered_set<std::string_view> counted;
    for (const auto &[category, items] : files) {
        for (const auto &item : items) {
            if (isSelected(item.pathKey()))
                counted.insert(item.pathKey());
        }
    }
    return int(counted.size());
}

bool MainViewModel::isSelected(const std::string &path) const {
    if (const QModelIndex row = results_->indexOfPath(path); row.isValid())
        return results_->isTicked(row);
    return otherTicks_.contains(path);
}

// --- Trash and undo.

void MainViewModel::beginBusy() {
    if (busy_++ == 0)
        emit trashBusyChanged();
}

void MainViewModel::endBusy() {
    if (--busy_ > 0)
        return;
    emit trashBusyChanged();
    auto waiters = std::move(idleWaiters_);
    idleWaiters_.clear();
    for (auto &[context, done] : waiters) {
        if (context)
            QMetaObject::invokeMethod(context.data(), std::move(done), Qt::QueuedConnection);
    }
}

void MainViewModel::whenTrashIdle(QObject *context, std::function<void()> done) {
    if (!isTrashBusy())
        QMetaObject::invokeMethod(context, std::move(done), Qt::QueuedConnection);
    else
        idleWaiters_.emplace_back(context, std::move(done));
}

void MainViewModel::interruptTrash() {
    batchStop_.request_stop();
    undoStop_.request_stop();
    pendingUndos_ = 0;
}

void MainViewModel::recoverInterruptedBatches() {
    beginBusy();
    platform::whenFinished(
        trashService_->rollBackInterruptedBatches(locations_.stateFolder), this, [this](std::size_t putBack) {
            if (putBack > 0)
                setRecoveryNotice(QStringLiteral("Put back %1 from a move to the Trash that was cut short.")
                                      .arg(itemCountText(putBack)));
            endBusy();
        });
}

void MainViewModel::trashSelectedFiles(const engine::GroupedResults &files) {
    startTrash(files, [this](const engine::FileItem &item) { return isSelected(item.pathKey()); });
}

void MainViewModel::trashFiles(engine::GroupedResults files) {
    // Each path once, found while nothing has moved yet; then the items move.
    std::vector<char> first;
    first.reserve(engine::itemCount(files));
    {
        std::unordered_set<std::string_view> collected;
        collected.reserve(engine::itemCount(files));
        for (const auto &[category, list] : files) {
            for (const auto &item : list)
                first.push_back(collected.insert(item.pathKey()).second ? 1 : 0);
        }
    }
    std::vector<engine::FileItem> items;
    items.reserve(first.size());
    std::size_t i = 0;
    for (auto &[category, list] : files) {
        for (auto &item : list) {
            if (first[i++])
                items.push_back(std::move(item));
        }
    }
    startTrash(std::move(items));
}

void MainViewModel::startTrash(const engine::GroupedResults &files,
                               const std::function<bool(const engine::FileItem &)> &chosen) {
    std::vector<engine::FileItem> items;
    std::unordered_set<std::string_view> collected;
    items.reserve(engine::itemCount(files));
    collected.reserve(engine::itemCount(files));
    for (const auto &[category, list] : files) {
        for (const auto &item : list) {
            // A path listed under two categories is one file: it is moved once.
            if (chosen(item) && collected.insert(item.pathKey()).second)
                items.push_back(item);
        }
    }
    startTrash(std::move(items));
}

void MainViewModel::startTrash(std::vector<engine::FileItem> items) {
    if (items.empty()) {
        setState(State{State::Error{QString::fromLatin1(kNoFilesSelected)}});
        return;
    }
    const std::optional<engine::AppInfo> app = selectedApp_;
    setState(State{State::Trashing{}});
    setJournalNotice(std::nullopt);
    setCurrentOperationDetail(QStringLiteral("Preparing..."));

    // Written before the first move, so that a crash leaves what to put back.
    const JournalBatch header{newBatchId(), QDateTime::currentDateTimeUtc(), frontEnd_, {}};
    const std::shared_ptr<InProgressBatch> record = InProgressBatch::begin(locations_.stateFolder, header);
    batchStop_ = std::stop_source();
    beginBusy();

    QPointer<MainViewModel> self(this);
    auto trashed = trashService_->trashItems(
        std::move(items),
        [self](const QString &name) {
            if (self)
                self->setCurrentOperationDetail(name);
        },
        BatchControl{batchStop_.get_token(), record});
    const std::stop_token stop = batchStop_.get_token();
    platform::whenFinished(trashed, this, [this, app, stop, id = header.id, record](TrashResult result) {
        const std::int64_t bytes = result.recoveredBytes;
        // A stop that comes after the last item still undoes the batch:
        // whoever asked for it is told that nothing moved.
        const bool interrupted = result.interrupted || stop.stop_requested();
        // A batch whose items all were in the Trash already has nothing to
        // put back; as the newest batch it would only block older undos.
        const bool movedAnything = std::any_of(result.trashed.begin(), result.trashed.end(),
                                               [](const TrashedPair &pair) { return pair.trashed != pair.original; });
        const bool failed = !result.failed.empty() || interrupted;
        // A batch that went through hands its pairs on to the history
        // once journaled; one rolled back keeps a copy from the start.
        const bool undoable = movedAnything || failed;
        if (undoable && failed)
            pushUndoBatch({id, result.trashed});
        setCurrentOperationDetail(std::nullopt);
        auto &stats = stats_;
        stats.setTotalItemsTrashed(stats.totalItemsTrashed() + qint64(result.trashed.size()));
        stats.setTotalBytesRecovered(stats.totalBytesRecovered() + bytes);
        stats.save();
        lastTrashReport_ = TrashReport{};
        lastTrashReport_.failures = result.failed;
        lastTrashReport_.interrupted = interrupted;
        finishTrash(std::move(result), interrupted, undoable && !failed, app, id, record);
    });
}

namespace {
// Time for the work a finished batch sets off (an application list refresh).
constexpr int kBatchSettleMs = 2000;
} // namespace

void MainViewModel::releaseBatchMemory() {
    // A batch's memory is freed on the trash service's thread once its job
    // ends, and here once the handler that is running now returns: trimmed
    // after both, or glibc keeps it for reuse and the window stays at its peak.
    platform::whenFinished(trashService_->releaseFreedMemory(), this, [](bool) { platform::releaseFreedMemory(); });
    // What a batch sets off comes after it: the application list refreshes
    // when a bundle left or came back, and reads its icons. Once more when
    // that has settled.
    QTimer::singleShot(kBatchSettleMs, this, [] { platform::releaseFreedMemory(); });
}

void MainViewModel::pushUndoBatch(UndoBatch batch) {
    undoHistory_.push(std::move(batch));
    emit undoHistoryChanged();
}

void MainViewModel::finishTrash(TrashResult result, bool interrupted, bool undoable,
                                const std::optional<engine::AppInfo> &app, const QString &batchId,
                                const std::shared_ptr<InProgressBatch> &record) {
    const auto done = [this, record](State state) {
        if (record)
            record->finish();
        setState(std::move(state));
        emit trashFinished();
        endBusy();
        releaseBatchMemory();
    };
    if (!result.failed.empty() || interrupted) {
        const bool needsAccess = std::any_of(result.failed.begin(), result.failed.end(), [](const TrashFailure &f) {
            return f.reason == TrashFailureReason::noFullDiskAccess;
        });
        const char *text = interrupted ? kInterrupted : needsAccess ? kFullDiskAccessNeeded : kSomeFilesNotMoved;
        const State failed{State::Error{QString::fromLatin1(text)}};
        std::vector<TrashedPair> moved;
        std::copy_if(result.trashed.begin(), result.trashed.end(), std::back_inserter(moved),
                     [](const TrashedPair &pair) { return pair.trashed != pair.original; });
        if (moved.empty()) {
            done(failed);
            return;
        }
        // All or nothing: what did move goes back before the error shows.
        platform::whenFinished(trashService_->restoreBatch(moved), this,
                               [this, done, failed, moved, batchId](const RestoreResult &outcome) {
                                   lastTrashReport_.stranded = outcome.remaining;
                                   lastTrashReport_.rolledBack = moved.size() - outcome.remaining.size();
                                   // What could not go back is still in the Trash: it stays undoable.
                                   journalWritten(undoHistory_.journal(batchId, outcome.remaining), kJournalNotWritten);
                                   done(failed);
                               });
        return;
    }
    if (app && !platform::entryExists(app->path)) {
        auto apps = installedApps_;
        std::erase_if(apps, [&](const engine::AppInfo &a) { return a.appId == app->appId; });
        setInstalledApps(std::move(apps));
    }
    // Journaled before its in-progress record goes: a crash between the two
    // finds the batch finished and leaves it alone. Items that were in the
    // Trash already are left out; usually there are none, and no copy is made.
    const auto stayed = [](const TrashedPair &pair) { return pair.trashed == pair.original; };
    if (std::none_of(result.trashed.begin(), result.trashed.end(), stayed)) {
        journalWritten(undoHistory_.journal(batchId, result.trashed), kJournalNotWritten);
    } else {
        TrashBatch moved;
        std::remove_copy_if(result.trashed.begin(), result.trashed.end(), std::back_inserter(moved), stayed);
        journalWritten(undoHistory_.journal(batchId, moved), kJournalNotWritten);
    }
    const int count = int(result.trashed.size());
    if (undoable)
        pushUndoBatch({batchId, std::move(result.trashed)});
    done(State{State::Trashed{count}});
}

void MainViewModel::showError(const QString &message) {
    setState(State{State::Error{message}});
}

void MainViewModel::undoLastTrash() {
    if (undoHistory_.empty()) {
        // Requests queued behind an undo that emptied the history find nothing
        // either; none may linger to take a later batch.
        pendingUndos_ = 0;
        return;
    }
    // A second undo while one runs would take the same batch again: it waits
    // for the first and then undoes the batch that is newest by then.
    if (undoRunning_) {
        ++pendingUndos_;
        return;
    }
    undoRunning_ = true;
    beginBusy();
    setJournalNotice(std::nullopt);
    // Shared by the restore's completion and a roll-back: held once.
    const auto batch = std::make_shared<const TrashBatch>(undoHistory_.peek()->pairs);
    const QString id = undoHistory_.peek()->id;
    undoStop_ = std::stop_source();
    const std::stop_token stop = undoStop_.get_token();
    platform::whenFinished(trashService_->restoreBatch(batch, stop), this,
                           [this, batch, id, stop](const RestoreResult &outcome) {
                               lastUndoReport_ = TrashReport{};
                               lastUndoReport_.restored = pairsBack(*batch, outcome.restored);
                               lastUndoReport_.skipped = outcome.gone;
                               if (outcome.interrupted || stop.stop_requested()) {
                                   rollBackUndo(batch, id, outcome);
                                   return;
                               }
                               journalWritten(undoHistory_.journalRemaining(id, outcome.remaining), kJournalNotUpdated);
                               if (outcome.restored.empty()) {
                                   setState(State{State::Error{QString::fromLatin1(kRestoreFailed)}});
                                   pendingUndos_ = 0; // what follows would fail the same way
                                   finishUndo();
                                   return;
                               }
                               // Remove the batch that was put back; a batch trashed meanwhile stays.
                               if (undoHistory_.pop(id))
                                   emit undoHistoryChanged();
                               if (!undoHistory_.empty())
                                   setState(State{State::Trashed{int(undoHistory_.back().size())}});
                               else
                                   setState(State{State::Idle{}});
                               finishUndo();
                           });
}

// An undo stopped half way: what it put back goes to the Trash again, and the
// batch, with those items at their new places in the Trash, stays the newest.
void MainViewModel::rollBackUndo(const std::shared_ptr<const TrashBatch> &batch, const QString &batchId,
                                 const RestoreResult &outcome) {
    lastUndoReport_.interrupted = true;
    lastUndoReport_.restored = 0;
    std::vector<engine::FileItem> items;
    for (const auto &original : outcome.restored)
        items.push_back(itemAt(original));
    platform::whenFinished(trashService_->trashItems(std::move(items)), this,
                           [this, batch, batchId, outcome](const TrashResult &again) {
                               std::unordered_map<std::string_view, std::string_view> newPlaces;
                               for (const auto &pair : again.trashed)
                                   newPlaces.emplace(pair.original, pair.trashed);
                               std::unordered_set<std::string_view> remaining;
                               for (const auto &pair : outcome.remaining)
                                   remaining.insert(pair.original);
                               TrashBatch updated;
                               for (const auto &pair : *batch) {
                                   if (const auto it = newPlaces.find(pair.original); it != newPlaces.end())
                                       updated.push_back({pair.original, std::string(it->second)});
                                   else if (remaining.contains(pair.original))
                                       updated.push_back(pair);
                               }
                               lastUndoReport_.rolledBack = again.trashed.size();
                               for (const auto &failure : again.failed)
                                   lastUndoReport_.stranded.push_back({failure.path, failure.path});
                               journalWritten(undoHistory_.journalRemaining(batchId, updated), kJournalNotUpdated);
                               if (undoHistory_.replace(batchId, std::move(updated)))
                                   emit undoHistoryChanged();
                               finishUndo();
                           });
}

void MainViewModel::finishUndo() {
    undoRunning_ = false;
    emit undoFinished();
    endBusy();
    releaseBatchMemory();
    if (pendingUndos_ > 0) {
        --pendingUndos_;
        undoLastTrash();
    }
}

} // namespace app
