// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app {

// One moved item: where it was and where it lies now, as exact bytes. Not
// std::filesystem::path: a path keeps a parsed copy of each component beside
// its text, several times the text's size, and a batch holds 100,000 pairs.
struct TrashedPair {
    std::string original, trashed;
    bool operator==(const TrashedPair &) const = default;
};

// Why an item was not moved; the flow decides its message by this, never by
// the text.
enum class TrashFailureReason { notFound, noFullDiskAccess, needsAdministrator, running, other };

// One item that was not moved, with the message for the user.
struct TrashFailure {
    std::filesystem::path path;
    QString message;
    TrashFailureReason reason = TrashFailureReason::other;
};

// The outcome of one trash batch. Both lists follow the order of the items
// given; every item given is in exactly one of them, except that an
// interrupted batch leaves the items it never took in neither.
struct TrashResult {
    std::vector<TrashedPair> trashed;
    std::vector<TrashFailure> failed;
    bool interrupted = false;
    // What the moved items hold, measured where they now lie, each byte once.
    std::int64_t recoveredBytes = 0;
};

// The outcome of putting one batch back; each list in batch order.
struct RestoreResult {
    // The originals put back.
    std::vector<std::string> restored;
    // Pairs skipped because the trashed item, or its Trash record, is gone.
    std::vector<TrashedPair> gone;
    // Pairs still in the Trash under their record: the old place could not
    // take them (or the restore was interrupted first).
    std::vector<TrashedPair> remaining;
    bool interrupted = false;
    // What the originals put back hold, measured as a batch's freed bytes are.
    std::int64_t restoredBytes = 0;
};

// Receives the name of the item about to be handled; called on the main thread.
using TrashProgressHandler = std::function<void(const QString &name)>;

} // namespace app
