// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/TrashJournal.h"
#include "app/TrashResult.h"

#include <QString>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace app {

// What a trash batch moved and where to.
using TrashBatch = std::vector<TrashedPair>;

// One batch the history can put back: the journal's id for it and its pairs.
struct UndoBatch {
    QString id;
    TrashBatch pairs;
};

// The history holds the newest this many batches.
inline constexpr int kMaxUndoBatches = 10;

// The batches that can be undone, newest last, and their copy in the journal
// that other processes read. A journal write that fails is logged and
// answered false: the batch can still be undone here, not by another process.
// Main thread only.
class TrashHistory {
public:
    TrashHistory(std::filesystem::path stateFolder, QString frontEnd);

    // The journal's batches, of every front end, become the history.
    void loadJournal();

    bool empty() const { return batches_.empty(); }
    std::size_t size() const { return batches_.size(); }
    // The pairs of the i-th batch, oldest first.
    const TrashBatch &operator[](std::size_t i) const { return batches_[i].pairs; }
    const TrashBatch &front() const { return batches_.front().pairs; }
    const TrashBatch &back() const { return batches_.back().pairs; }
    // The newest batch, or nothing.
    const UndoBatch *peek() const { return batches_.empty() ? nullptr : &batches_.back(); }

    // Taken by move: a batch can hold 100,000 pairs. The oldest batch drops
    // out beyond kMaxUndoBatches.
    void push(UndoBatch batch);
    // Removes batch `id`; false when it is not held.
    bool pop(const QString &id);
    // Gives batch `id` new pairs; false when nothing changed.
    bool replace(const QString &id, TrashBatch pairs);
    // Forgets every batch; the journal keeps them for the command line.
    void reset() { batches_.clear(); }

    // Journal writes. `pairs` are those of a batch just moved (the ones
    // that were in the Trash already left out by the caller).
    bool journal(const QString &id, const TrashBatch &pairs);
    // Keeps the journal's copy of batch `id` to what still lies in the Trash
    // (true, with nothing written, for a batch the journal never took).
    bool journalRemaining(const QString &id, const TrashBatch &remaining);

private:
    std::vector<UndoBatch>::iterator find(const QString &id);

    TrashJournal journal_;
    // Batches the journal never took: there is nothing of theirs to update.
    std::vector<QString> unjournaled_;
    QString frontEnd_;
    std::vector<UndoBatch> batches_;
};

} // namespace app
