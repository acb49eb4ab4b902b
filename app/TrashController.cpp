// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrashController.h"

#include "app/AppStats.h"
#include "app/TrashService.h"
#include "engine/GroupedResults.h"
#include "platform/CountText.h"
#include "platform/FileSystem.h"
#include "platform/FreedMemory.h"
#include "platform/QueuedContinuation.h"

#include <QTimer>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace app {

namespace {
const char *const kSomeFilesNotMoved =
    QT_TRANSLATE_NOOP("app::TrashController", "Delete was unsuccessful. Some files could not be moved.");
const char *const kFullDiskAccessNeeded = QT_TRANSLATE_NOOP(
    "app::TrashController", "Delete was unsuccessful. Full Disk Access is required. Open System Settings > Privacy & "
                            "Security > Full Disk Access and add Brushwick.");
const char *const kRestoreFailed =
    QT_TRANSLATE_NOOP("app::TrashController", "Could not restore files. They may have been permanently deleted.");
const char *const kInterrupted =
    QT_TRANSLATE_NOOP("app::TrashController", "Move to Trash interrupted. The items already moved were put back.");
const char *const kJournalNotWritten = QT_TRANSLATE_NOOP(
    "app::TrashController", "The undo journal could not be written: this move cannot be undone once Brushwick quits.");
const char *const kJournalNotUpdated =
    QT_TRANSLATE_NOOP("app::TrashController",
                      "The undo journal could not be updated: the command line may still offer to undo this move.");

// Time for the work a finished batch sets off (an application list refresh).
constexpr int kBatchSettleMs = 2000;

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

engine::FileItem itemAt(const std::filesystem::path &path) {
    return engine::FileItem::make(path, QString::fromStdString(std::string(platform::lastPathComponent(path.native()))),
                                  engine::FileCategory::other);
}

bool stayedInPlace(const TrashedPair &pair) {
    return pair.trashed == pair.original;
}
} // namespace

TrashController::TrashController(engine::Locations locations, TrashControllerOptions options, QObject *parent)
    : QObject(parent), locations_(std::move(locations)), frontEnd_(options.frontEnd),
      stats_(options.stats ? *options.stats : AppStats::shared()), history_(locations_.stateFolder, options.frontEnd),
      // An empty program is refused up front by the administrator move: nothing is run.
      service_(std::make_unique<TrashService>(locations_, options.allowElevation
                                                              ? std::filesystem::path(platform::defaultElevationProgram)
                                                              : std::filesystem::path())) {
    if (options.undoHistoryFromJournal)
        history_.loadJournal();
    recoverInterruptedBatches();
}

TrashController::~TrashController() {
    interrupt();
}

// --- Notices and the busy count.

void TrashController::setRecoveryNotice(std::optional<QString> notice) {
    if (recoveryNotice_ == notice)
        return;
    recoveryNotice_ = std::move(notice);
    emit recoveryNoticeChanged();
}

void TrashController::setJournalNotice(std::optional<QString> notice) {
    if (journalNotice_ == notice)
        return;
    journalNotice_ = std::move(notice);
    emit journalNoticeChanged();
}

void TrashController::journalWritten(bool ok, const char *notice) {
    if (!ok)
        setJournalNotice(tr(notice));
}

void TrashController::writeJournal(std::function<bool()> write, std::function<void(bool)> then) {
    if (!write) {
        then(true);
        return;
    }
    platform::whenFinished(service_->writeJournal(std::move(write)), this, std::move(then));
}

void TrashController::journalBatch(const QString &id, std::shared_ptr<const TrashBatch> pairs,
                                   std::function<void()> then) {
    const std::size_t count = pairs->size();
    writeJournal(history_.journalWrite(id, std::move(pairs)), [this, id, count, then = std::move(then)](bool ok) {
        history_.journaled(id, count, ok);
        journalWritten(ok, kJournalNotWritten);
        then();
    });
}

void TrashController::journalRemaining(const QString &id, std::shared_ptr<const TrashBatch> remaining,
                                       std::function<void()> then) {
    writeJournal(history_.remainingWrite(id, std::move(remaining)), [this, id, then = std::move(then)](bool ok) {
        history_.remainingJournaled(id, ok);
        journalWritten(ok, kJournalNotUpdated);
        then();
    });
}

void TrashController::beginBusy() {
    if (busy_++ == 0)
        emit busyChanged();
}

void TrashController::endBusy() {
    if (--busy_ > 0)
        return;
    emit busyChanged();
    auto waiters = std::move(idleWaiters_);
    idleWaiters_.clear();
    for (auto &[context, done] : waiters) {
        if (context)
            QMetaObject::invokeMethod(context.data(), std::move(done), Qt::QueuedConnection);
    }
}

void TrashController::whenIdle(QObject *context, std::function<void()> done) {
    if (!isBusy())
        QMetaObject::invokeMethod(context, std::move(done), Qt::QueuedConnection);
    else
        idleWaiters_.emplace_back(context, std::move(done));
}

void TrashController::interrupt() {
    batchStop_.request_stop();
    undoStop_.request_stop();
    pendingUndos_.clear();
}

void TrashController::forgetHistory() {
    if (!history_.empty()) {
        history_.reset();
        emit historyChanged();
    }
    setJournalNotice(std::nullopt);
    pendingUndos_.clear();
}

void TrashController::recoverInterruptedBatches() {
    beginBusy();
    platform::whenFinished(
        service_->rollBackInterruptedBatches(locations_.stateFolder), this, [this](std::size_t putBack) {
            if (putBack > 0)
                setRecoveryNotice(platform::countText(
                    "app::TrashController",
                    QT_TRANSLATE_N_NOOP("app::TrashController",
                                        "Put back %n item(s) from a move to the Trash that was cut short."),
                    qsizetype(putBack)));
            endBusy();
        });
}

void TrashController::releaseBatchMemory() {
    // A batch's memory is freed on the trash service's thread once its job
    // ends, and here once the handler that is running now returns: trimmed
    // after both, or glibc keeps it for reuse and the window stays at its peak.
    platform::whenFinished(service_->releaseFreedMemory(), this, [](bool) { platform::releaseFreedMemory(); });
    // What a batch sets off comes after it: the application list refreshes
    // when a bundle left or came back, and reads its icons. Once more when
    // that has settled.
    QTimer::singleShot(kBatchSettleMs, this, [] { platform::releaseFreedMemory(); });
}

void TrashController::pushUndoBatch(UndoBatch batch) {
    history_.push(std::move(batch));
    emit historyChanged();
}

// --- Trash.

void TrashController::trash(std::vector<engine::FileItem> items, TrashDone done) {
    // An item inside a folder of the batch goes with the folder: the batch's
    // count is what the Trash receives.
    items = engine::withoutNestedItems(std::move(items));
    setJournalNotice(std::nullopt);
    // Written before the first move, so that a crash leaves what to put back.
    const JournalBatch header{newBatchId(), QDateTime::currentDateTimeUtc(), frontEnd_, {}};
    const std::shared_ptr<InProgressBatch> record = InProgressBatch::begin(locations_.stateFolder, header);
    batchStop_ = std::stop_source();
    beginBusy();
    emit batchStarted();
    const int folders =
        int(std::count_if(items.begin(), items.end(), [](const engine::FileItem &item) { return item.isFolder; }));

    QPointer<TrashController> self(this);
    auto trashed = service_->trashItems(
        std::move(items),
        [self](const QString &name) {
            if (self)
                emit self->progress(name);
        },
        BatchControl{batchStop_.get_token(), record});
    const std::stop_token stop = batchStop_.get_token();
    platform::whenFinished(trashed, this,
                           [this, stop, folders, id = header.id, record, done = std::move(done)](TrashResult result) {
                               // A stop that comes after the last item still undoes the batch:
                               // whoever asked for it is told that nothing moved.
                               const bool interrupted = result.interrupted || stop.stop_requested();
                               stats_.setTotalItemsTrashed(stats_.totalItemsTrashed() + qint64(result.trashed.size()));
                               stats_.setTotalBytesRecovered(stats_.totalBytesRecovered() + result.recoveredBytes);
                               stats_.save();
                               lastTrashReport_ = TrashReport{};
                               lastTrashReport_.failures = result.failed;
                               lastTrashReport_.interrupted = interrupted;
                               finishBatch(std::move(result), interrupted, folders, id, record, done);
                           });
}

void TrashController::finishBatch(TrashResult result, bool interrupted, int folders, const QString &batchId,
                                  const std::shared_ptr<InProgressBatch> &record, const TrashDone &done) {
    const auto answer = [this, record, done](TrashOutcome outcome) {
        if (record)
            record->finish();
        emit batchFinished(outcome);
        if (done)
            done(outcome);
        endBusy();
        releaseBatchMemory();
    };
    TrashOutcome outcome;
    outcome.batchId = batchId;
    outcome.interrupted = interrupted;
    if (!result.failed.empty() || interrupted) {
        const bool needsAccess = std::any_of(result.failed.begin(), result.failed.end(), [](const TrashFailure &f) {
            return f.reason == TrashFailureReason::noFullDiskAccess;
        });
        outcome.error = tr(interrupted ? kInterrupted : needsAccess ? kFullDiskAccessNeeded : kSomeFilesNotMoved);
        outcome.needsFullDiskAccess = !interrupted && needsAccess;
        // A batch rolled back keeps a copy in the history from the start: what
        // the roll-back cannot return stays undoable.
        pushUndoBatch({batchId, result.trashed});
        std::vector<TrashedPair> moved;
        std::remove_copy_if(result.trashed.begin(), result.trashed.end(), std::back_inserter(moved), stayedInPlace);
        if (moved.empty()) {
            answer(std::move(outcome));
            return;
        }
        // All or nothing: what did move goes back before the error shows.
        platform::whenFinished(service_->restoreBatch(moved), this,
                               [this, answer, outcome, moved, batchId](const RestoreResult &restored) {
                                   lastTrashReport_.stranded = restored.remaining;
                                   lastTrashReport_.rolledBack = moved.size() - restored.remaining.size();
                                   // A batch called off (an uninstall stopped) freed nothing; one that
                                   // failed keeps its count, as a failed move always has.
                                   if (outcome.interrupted)
                                       uncount(pairsBack(moved, restored.restored), restored.restoredBytes);
                                   // What could not go back is still in the Trash: it stays undoable.
                                   journalBatch(batchId, std::make_shared<const TrashBatch>(restored.remaining),
                                                [answer, outcome] { answer(outcome); });
                               });
        return;
    }
    // Journaled before its in-progress record goes: a crash between the two
    // finds the batch finished and leaves it alone. Items that were in the
    // Trash already are left out; usually there are none, and no copy is made.
    outcome.count = int(result.trashed.size());
    outcome.folders = std::min(folders, outcome.count);
    const auto trashed = std::make_shared<TrashBatch>(std::move(result.trashed));
    std::shared_ptr<const TrashBatch> moved = trashed;
    if (std::any_of(trashed->begin(), trashed->end(), stayedInPlace)) {
        auto some = std::make_shared<TrashBatch>();
        std::remove_copy_if(trashed->begin(), trashed->end(), std::back_inserter(*some), stayedInPlace);
        moved = std::move(some);
    }
    journalBatch(batchId, std::move(moved), [this, answer, outcome, trashed, batchId] {
        // The write is done with the pairs: the history takes them.
        // A batch whose items all were in the Trash already has nothing to
        // put back; as the newest batch it would only block older undos.
        if (!std::all_of(trashed->begin(), trashed->end(), stayedInPlace))
            pushUndoBatch({batchId, std::move(*trashed)});
        answer(outcome);
    });
}

// --- Undo.

void TrashController::uncount(std::size_t items, std::int64_t bytes) {
    if (items == 0 && bytes == 0)
        return;
    // Totals stored before this count or measured differently never go below zero.
    stats_.setTotalItemsTrashed(std::max<qint64>(0, stats_.totalItemsTrashed() - qint64(items)));
    stats_.setTotalBytesRecovered(std::max<qint64>(0, stats_.totalBytesRecovered() - bytes));
    stats_.save();
}

void TrashController::undoLast(UndoDone done) {
    startUndo({QString(), std::move(done)});
}

bool TrashController::undoBatch(const QString &id, UndoDone done) {
    const UndoBatch *newest = history_.peek();
    if (!newest || newest->id != id || isBusy())
        return false;
    startUndo({id, std::move(done)});
    return true;
}

void TrashController::startUndo(UndoRequest request) {
    if (history_.empty()) {
        // Requests queued behind an undo that emptied the history find nothing
        // either; none may linger to take a later batch.
        pendingUndos_.clear();
        return;
    }
    // A second undo while one runs would take the same batch again: it waits
    // for the first and then undoes the batch that is newest by then.
    if (undoRunning_) {
        pendingUndos_.push_back(std::move(request));
        return;
    }
    undoRunning_ = true;
    beginBusy();
    setJournalNotice(std::nullopt);
    // Shared by the restore's completion and a roll-back: held once.
    const auto batch = std::make_shared<const TrashBatch>(history_.peek()->pairs);
    const QString id = history_.peek()->id;
    undoStop_ = std::stop_source();
    const std::stop_token stop = undoStop_.get_token();
    platform::whenFinished(service_->restoreBatch(batch, stop), this,
                           [this, batch, id, stop, done = std::move(request.done)](const RestoreResult &restored) {
                               lastUndoReport_ = TrashReport{};
                               lastUndoReport_.restored = pairsBack(*batch, restored.restored);
                               lastUndoReport_.skipped = restored.gone;
                               if (restored.interrupted || stop.stop_requested()) {
                                   rollBackUndo(batch, id, restored, done);
                                   return;
                               }
                               const bool nothingBack = restored.restored.empty();
                               const bool complete = restored.gone.empty() && restored.remaining.empty();
                               // What came back was not recovered after all.
                               uncount(lastUndoReport_.restored, restored.restoredBytes);
                               journalRemaining(id, std::make_shared<const TrashBatch>(restored.remaining),
                                                [this, id, nothingBack, complete, done] {
                                                    UndoOutcome outcome;
                                                    outcome.batchId = id;
                                                    if (nothingBack) {
                                                        outcome.error = tr(kRestoreFailed);
                                                        pendingUndos_.clear(); // what follows would fail the same way
                                                        finishUndo(outcome, done);
                                                        return;
                                                    }
                                                    outcome.complete = complete;
                                                    // Remove the batch that was put back; a batch trashed meanwhile
                                                    // stays.
                                                    if (history_.pop(id))
                                                        emit historyChanged();
                                                    finishUndo(outcome, done);
                                                });
                           });
}

// An undo stopped half way: what it put back goes to the Trash again, and the
// batch, with those items at their new places in the Trash, stays the newest.
void TrashController::rollBackUndo(const std::shared_ptr<const TrashBatch> &batch, const QString &batchId,
                                   const RestoreResult &outcome, UndoDone done) {
    lastUndoReport_.interrupted = true;
    lastUndoReport_.restored = 0;
    std::vector<engine::FileItem> items;
    for (const auto &original : outcome.restored)
        items.push_back(itemAt(original));
    platform::whenFinished(service_->trashItems(std::move(items)), this,
                           [this, batch, batchId, outcome, done = std::move(done)](const TrashResult &again) {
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
                               const auto shared = std::make_shared<TrashBatch>(std::move(updated));
                               journalRemaining(batchId, shared, [this, batchId, shared, done] {
                                   if (history_.replace(batchId, std::move(*shared)))
                                       emit historyChanged();
                                   finishUndo(UndoOutcome{batchId, std::nullopt, true, false}, done);
                               });
                           });
}

void TrashController::finishUndo(const UndoOutcome &outcome, const UndoDone &done) {
    undoRunning_ = false;
    emit undoFinished(outcome);
    if (done)
        done(outcome);
    endBusy();
    releaseBatchMemory();
    if (!pendingUndos_.empty()) {
        auto next = std::move(pendingUndos_.front());
        pendingUndos_.erase(pendingUndos_.begin());
        startUndo(std::move(next));
    }
}

} // namespace app
