// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/TrashHistory.h"
#include "app/TrashJournal.h"
#include "app/TrashResult.h"
#include "engine/FileItem.h"
#include "engine/Locations.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace app {

class AppStats;
class TrashService;

// How the last trash batch, or the last undo, ended in detail: what the
// command line reports.
struct TrashReport {
    // The items a batch could not move (not those an interruption left untried).
    std::vector<TrashFailure> failures;
    // Stopped by interrupt(); what had moved was then returned.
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

// How one batch ended. A batch is all or nothing: when it failed or was
// interrupted, what it had moved was put back before this was sent.
struct TrashOutcome {
    // The journal's id of the batch.
    QString batchId;
    // Items the batch took care of (those already in the Trash included).
    int count = 0;
    // How many of them are folders.
    int folders = 0;
    // Set when the batch did not go through, for the user.
    std::optional<QString> error;
    // The error is that the move needs Full Disk Access (a flow decides by
    // this, never by the text).
    bool needsFullDiskAccess = false;
    bool interrupted = false;
    bool ok() const { return !error; }
};

// How one undo ended.
struct UndoOutcome {
    QString batchId;
    // Set when nothing could be put back.
    std::optional<QString> error;
    // Stopped half way: what had come back went to the Trash again, and the
    // batch stays the newest.
    bool interrupted = false;
    // Every item of the batch is back where it was.
    bool complete = false;
    bool ok() const { return !error && !interrupted; }
};

struct TrashControllerOptions {
    // False: an item that needs administrator rights fails instead of asking.
    bool allowElevation = true;
    // The front end the journal names for this process's batches.
    QString frontEnd = QString::fromLatin1(kWindowFrontEnd);
    // True: the undo history starts as the journal's batches (the command
    // line's undo); the window's starts empty and holds its own batches.
    bool undoHistoryFromJournal = false;
    // The totals; absent means the process-wide instance, which it outlives.
    AppStats *stats = nullptr;
};

// Owns moving found items to the Trash and putting them back, end to end:
// the trash service and its thread, the undo history and its journal, the
// in-progress record that lets a later start roll back a batch cut short,
// roll-back, the totals, and handing a batch's memory back. Each batch and
// each undo answers its caller with its own outcome; the signals tell the
// window. Main thread only.
class TrashController : public QObject {
    Q_OBJECT
public:
    using TrashDone = std::function<void(const TrashOutcome &)>;
    using UndoDone = std::function<void(const UndoOutcome &)>;

    explicit TrashController(engine::Locations locations, TrashControllerOptions options = {},
                             QObject *parent = nullptr);
    // A batch still running stops at its next item; its in-progress record
    // stays for the next start to roll back.
    ~TrashController() override;

    // Moves `items` to the Trash as one journaled batch; `done` follows on
    // the main thread. The caller passes each path once.
    void trash(std::vector<engine::FileItem> items, TrashDone done = {});
    // Puts back the newest batch. A request made while an undo runs waits
    // for it and then takes the batch that is newest by then. Nothing
    // happens when the history is empty.
    void undoLast(UndoDone done = {});
    // Puts back batch `id` only while it is the newest and nothing runs;
    // false, with nothing done, otherwise.
    bool undoBatch(const QString &id, UndoDone done);
    // Stops the running batch or undo at once, the item in hand aside, and
    // rolls back what it had moved. Queued undos are dropped.
    void interrupt();
    // Forgets this process's undo history; the journal keeps the batches for
    // the command line. An undo asked for before has no batch left to take.
    void forgetHistory();

    // True while a batch or its roll-back, an undo, or the start's roll-back
    // of a dead process's batch runs.
    bool isBusy() const { return busy_ > 0; }
    // Runs `done` on `context`'s thread once nothing is busy (queued, also
    // when that is already so). Dropped when `context` is gone.
    void whenIdle(QObject *context, std::function<void()> done);

    const TrashHistory &history() const { return history_; }
    const TrashReport &lastTrashReport() const { return lastTrashReport_; }
    const TrashReport &lastUndoReport() const { return lastUndoReport_; }
    // Set once the start has put back a batch cut short by a dead process.
    const std::optional<QString> &recoveryNotice() const { return recoveryNotice_; }
    void clearRecoveryNotice() { setRecoveryNotice(std::nullopt); }
    // Set when the last batch or undo could not be written to the journal:
    // it can be undone here but not by another process, nor after a restart.
    // Cleared when the next batch or undo starts.
    const std::optional<QString> &journalNotice() const { return journalNotice_; }
    TrashService &service() { return *service_; }
    AppStats &stats() const { return stats_; }
    const engine::Locations &locations() const { return locations_; }

signals:
    void batchStarted();
    // The name of the item about to move.
    void progress(const QString &name);
    // Sent before the batch's own `done`.
    void batchFinished(const app::TrashOutcome &outcome);
    void undoFinished(const app::UndoOutcome &outcome);
    void historyChanged();
    void busyChanged();
    void recoveryNoticeChanged();
    void journalNoticeChanged();

private:
    struct UndoRequest {
        QString onlyId; // empty: the newest batch, whichever it is
        UndoDone done;
    };
    void finishBatch(TrashResult result, bool interrupted, int folders, const QString &batchId,
                     const std::shared_ptr<InProgressBatch> &record, const TrashDone &done);
    void startUndo(UndoRequest request);
    void rollBackUndo(const std::shared_ptr<const TrashBatch> &batch, const QString &batchId,
                      const RestoreResult &outcome, UndoDone done);
    void finishUndo(const UndoOutcome &outcome, const UndoDone &done);
    // Takes what an undo put back off the totals.
    void uncount(std::size_t items, std::int64_t bytes);
    void pushUndoBatch(UndoBatch batch);
    void releaseBatchMemory();
    void recoverInterruptedBatches();
    void setRecoveryNotice(std::optional<QString> notice);
    void setJournalNotice(std::optional<QString> notice);
    // Notes a failed journal write: it reaches the user as journalNotice().
    void journalWritten(bool ok, const char *notice);
    // The journal writes, on the trash service's thread; `then` follows here
    // once written (at once when there is nothing to write).
    void journalBatch(const QString &id, std::shared_ptr<const TrashBatch> pairs, std::function<void()> then);
    void journalRemaining(const QString &id, std::shared_ptr<const TrashBatch> remaining, std::function<void()> then);
    void writeJournal(std::function<bool()> write, std::function<void(bool)> then);
    void beginBusy();
    void endBusy();

    engine::Locations locations_;
    QString frontEnd_;
    AppStats &stats_;
    TrashHistory history_;
    std::unique_ptr<TrashService> service_;
    bool undoRunning_ = false;
    std::vector<UndoRequest> pendingUndos_;
    std::stop_source batchStop_, undoStop_;
    int busy_ = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> idleWaiters_;
    std::optional<QString> recoveryNotice_;
    std::optional<QString> journalNotice_;
    TrashReport lastTrashReport_, lastUndoReport_;
};

} // namespace app
