// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/TrashResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The bytes a trash batch freed, measured at the items' trashed locations: a
// folder in full (its contents, as the scan measures folders), anything else
// by its own size, an unreadable item as 0. A pair whose trashed location
// lies inside another pair's (an item that travelled with its folder), or
// repeats an earlier one, is not counted twice. Reads the disk: call it off
// the main thread.
// `mayNest` false says no item of the batch was a folder, so none lies in
// another's place and that check is skipped.
std::int64_t recoveredBytes(const std::vector<TrashedPair> &pairs, bool mayNest = true);

// The bytes an undo put back, measured the same way at the items' original
// places. Reads the disk: call it off the main thread.
std::int64_t restoredBytes(const std::vector<std::string> &originals);

} // namespace app
