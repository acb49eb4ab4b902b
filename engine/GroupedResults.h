#pragma once
#include "engine/FileCategory.h"
#include "engine/FileItem.h"

#include <QString>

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

// Every item, category after category, each list in order.
std::vector<FileItem> allItems(const GroupedResults &results);

} // namespace engine
