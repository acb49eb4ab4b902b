// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"
#include "engine/FileItem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {

// Found items by category. Iteration follows the declaration order of
// FileCategory, so every walk over results is deterministic. As the scans
// build it, a category is present only with a non-empty, name-ordered list.
using GroupedResults = std::map<FileCategory, std::vector<FileItem>>;

// The name order of result lists: Unicode scalar order of the canonically
// composed names, case-sensitive ("Zoo" before "apple").
bool nameLess(const QString &a, const QString &b);
// Stable sort of one result list by name.
void sortByName(std::vector<FileItem> &items);

// Equality of two results as the view model's state compares them: the same
// categories, and lists of one length whose items have equal ids.
bool sameItems(const GroupedResults &a, const GroupedResults &b);

// The bytes of the items that `counts` accepts (all when it is empty), each
// byte once: results list a folder and items inside it, and may list one path
// under two categories, so an item inside (or equal to) another counted item
// adds nothing. Every total shown or printed comes from here.
std::int64_t totalSize(const GroupedResults &results, const std::function<bool(const FileItem &)> &counts = {});

// How many items the lists hold, a path listed twice counted twice.
std::size_t itemCount(const GroupedResults &results);

// Every item, category after category, each list in order.
std::vector<FileItem> allItems(const GroupedResults &results);

// Each path once, in the order of allItems(): a path listed under two
// categories is one file and moves once. The first form takes the items
// over; the second copies those that `chosen` accepts.
std::vector<FileItem> uniqueItems(GroupedResults results);
std::vector<FileItem> uniqueItems(const GroupedResults &results, const std::function<bool(const FileItem &)> &chosen);

// `files` with the items of `found` that it does not list yet, each path
// once and each list in name order: a deep scan's additions. What lies
// inside a listed folder is left out, whichever of the two lists it.
GroupedResults mergeNewItems(GroupedResults files, GroupedResults found);

// `results` without the items that lie inside a listed folder: a folder goes
// to the Trash with all it holds, so what is in it is neither offered nor
// counted on its own. A link is no folder: what lies below its path stays.
// The lists keep their order; a list left empty goes.
GroupedResults withoutNestedItems(GroupedResults results);
// The same for a batch about to move, in its order, except that an item
// below a link of the batch moves before the link: once the link has gone,
// its path leads nowhere.
std::vector<FileItem> withoutNestedItems(std::vector<FileItem> items);

} // namespace engine
