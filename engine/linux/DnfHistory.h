// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/linux/PackageDatabase.h"

#include <filesystem>
#include <map>

namespace engine {

// The packages dnf's history says it removed, with the day of the last
// removal, into `removed`: dnf 4's history.sqlite (tables trans, trans_item,
// rpm: action 8 done) or dnf5's transaction_history.sqlite (action 5 "Remove",
// state 2 "Ok"). Read-only; a missing or unreadable database adds nothing.
void readDnfRemovals(const std::filesystem::path &dnf4History, const std::filesystem::path &dnf5History,
                     std::map<std::string, PackageRemoval> &removed);

} // namespace engine
