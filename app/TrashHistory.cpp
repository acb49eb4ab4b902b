// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrashHistory.h"

#include "platform/Logging.h"

#include <QDateTime>

#include <algorithm>

namespace app {

TrashHistory::TrashHistory(std::filesystem::path stateFolder, QString frontEnd)
    : journal_(std::move(stateFolder)), frontEnd_(std::move(frontEnd)) {}

void TrashHistory::loadJournal() {
    batches_.clear();
    for (auto &batch : journal_.batches())
        batches_.push_back({batch.id, std::move(batch.pairs)});
}

std::vector<UndoBatch>::iterator TrashHistory::find(const QString &id) {
    // Newest first: the batch asked for is nearly always the last.
    const auto found = std::find_if(batches_.rbegin(), batches_.rend(), [&](const UndoBatch &b) { return b.id == id; });
    return found == batches_.rend() ? batches_.end() : std::prev(found.base());
}

void TrashHistory::push(UndoBatch batch) {
    batches_.push_back(std::move(batch));
    if (batches_.size() > std::size_t(kMaxUndoBatches))
        batches_.erase(batches_.begin());
}

bool TrashHistory::pop(const QString &id) {
    const auto it = find(id);
    if (it == batches_.end())
        return false;
    batches_.erase(it);
    return true;
}

bool TrashHistory::replace(const QString &id, TrashBatch pairs) {
    const auto it = find(id);
    if (it == batches_.end() || it->pairs == pairs)
        return false;
    it->pairs = std::move(pairs);
    return true;
}

bool TrashHistory::journal(const QString &id, const TrashBatch &pairs) {
    if (pairs.empty())
        return true;
    const JournalBatch header{id, QDateTime::currentDateTimeUtc(), frontEnd_, {}};
    if (journal_.add(header, pairs))
        return true;
    unjournaled_.push_back(id);
    if (unjournaled_.size() > std::size_t(kMaxUndoBatches))
        unjournaled_.erase(unjournaled_.begin());
    qCWarning(logging::lcJournal).noquote() << QStringLiteral("Could not add batch %1 (%2 items) to %3")
                                                   .arg(id)
                                                   .arg(pairs.size())
                                                   .arg(QString::fromStdString(journal_.file().string()));
    return false;
}

bool TrashHistory::journalRemaining(const QString &id, const TrashBatch &remaining) {
    if (id.isEmpty() || std::find(unjournaled_.begin(), unjournaled_.end(), id) != unjournaled_.end() ||
        journal_.replacePairs(id, remaining))
        return true;
    qCWarning(logging::lcJournal).noquote()
        << QStringLiteral("Could not update batch %1 in %2").arg(id, QString::fromStdString(journal_.file().string()));
    return false;
}

} // namespace app
