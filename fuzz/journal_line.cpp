// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as one line of the undo journal or of an in-progress record.
#include "app/TrashJournal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// The readers promise absolute paths without NUL bytes, or nothing.
void checkPath(const std::filesystem::path &path) {
    const std::string &text = path.native();
    if (text.empty() || text.front() != '/' || text.find('\0') != std::string::npos)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView line(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto batch = app::journalBatchFromLine(line)) {
        if (batch->id.isEmpty() || !batch->time.isValid())
            std::abort();
        for (const auto &pair : batch->pairs) {
            checkPath(pair.original);
            checkPath(pair.trashed);
        }
    }
    if (const auto pair = app::inProgressPairFromLine(line)) {
        checkPath(pair->original);
        checkPath(pair->trashed);
    }
    return 0;
}
