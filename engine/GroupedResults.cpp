// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GroupedResults.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace engine {

namespace {
// Compares by code point, not UTF-16 unit, so characters beyond the BMP sort
// after U+E000..U+FFFF as they do in scalar order.
int compareScalars(const QString &a, const QString &b) {
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    const auto n = std::min(ua.size(), ub.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (ua[i] != ub[i])
            return ua[i] < ub[i] ? -1 : 1;
    }
    return ua.size() == ub.size() ? 0 : (ua.size() < ub.size() ? -1 : 1);
}

bool isAscii(const QString &text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}
} // namespace

bool nameLess(const QString &a, const QString &b) {
    if (isAscii(a) && isAscii(b))
        return a < b;
    return compareScalars(a.normalized(QString::NormalizationForm_C), b.normalized(QString::NormalizationForm_C)) < 0;
}

void sortByName(std::vector<FileItem> &items) {
    // Most names are their path's last component in ASCII, and compare as
    // its bytes; only the others are made into text, once each, not per
    // comparison.
    struct Key {
        std::string_view ascii;
        QString text;
        std::size_t index;
    };
    const auto isAsciiBytes = [](std::string_view bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view last = platform::lastPathComponent(items[i].path);
        if (!items[i].hasGivenName() && isAsciiBytes(last))
            keys.push_back({last, QString(), i});
        else
            keys.push_back({{}, items[i].name(), i});
    }
    const auto textOf = [](const Key &key) {
        return key.text.isNull() ? QString::fromLatin1(key.ascii.data(), qsizetype(key.ascii.size())) : key.text;
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const Key &x, const Key &y) {
        if (x.text.isNull() && y.text.isNull())
            return x.ascii < y.ascii;
        return nameLess(textOf(x), textOf(y));
    });
    // Each item moves to its place along the cycles of the order found, so
    // no second list of a scan's size is made.
    std::vector<bool> placed(items.size());
    for (std::size_t start = 0; start < items.size(); ++start) {
        if (placed[start])
            continue;
        placed[start] = true;
        if (keys[start].index == start)
            continue;
        FileItem held = std::move(items[start]);
        std::size_t position = start;
        for (;;) {
            const std::size_t from = keys[position].index;
            placed[position] = true;
            if (from == start) {
                items[position] = std::move(held);
                break;
            }
            items[position] = std::move(items[from]);
            position = from;
        }
    }
}

bool sameItems(const GroupedResults &a, const GroupedResults &b) {
    if (a.size() != b.size())
        return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.size() != ib->second.size())
            return false;
        for (size_t i = 0; i < ia->second.size(); ++i) {
            if (ia->second[i].id != ib->second[i].id)
                return false;
        }
    }
    return true;
}

std::int64_t totalSize(const GroupedResults &results, const std::function<bool(const FileItem &)> &counts) {
    std::unordered_set<std::string_view> counted;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            if (!counts || counts(item))
                counted.insert(item.pathKey());
        }
    }
    std::unordered_set<std::string_view> added;
    std::int64_t total = 0;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            const std::string_view path = item.pathKey();
            if (!counted.contains(path) || platform::hasAncestorIn(path, counted) || !added.insert(path).second)
                continue;
            total += item.size;
        }
    }
    return total;
}

std::size_t itemCount(const GroupedResults &results) {
    std::size_t count = 0;
    for (const auto &[category, list] : results)
        count += list.size();
    return count;
}

std::vector<FileItem> allItems(const GroupedResults &results) {
    std::vector<FileItem> items;
    for (const auto &[category, list] : results)
        items.insert(items.end(), list.begin(), list.end());
    return items;
}

std::vector<FileItem> uniqueItems(GroupedResults results) {
    // Each path once, found while nothing has moved yet; then the items move.
    std::vector<char> first;
    first.reserve(itemCount(results));
    {
        std::unordered_set<std::string_view> collected;
        collected.reserve(itemCount(results));
        for (const auto &[category, list] : results) {
            for (const auto &item : list)
                first.push_back(collected.insert(item.pathKey()).second ? 1 : 0);
        }
    }
    std::vector<FileItem> items;
    items.reserve(first.size());
    std::size_t i = 0;
    for (auto &[category, list] : results) {
        for (auto &item : list) {
            if (first[i++])
                items.push_back(std::move(item));
        }
    }
    return items;
}

std::vector<FileItem> uniqueItems(const GroupedResults &results, const std::function<bool(const FileItem &)> &chosen) {
    std::vector<FileItem> items;
    std::unordered_set<std::string_view> collected;
    items.reserve(itemCount(results));
    collected.reserve(itemCount(results));
    for (const auto &[category, list] : results) {
        for (const auto &item : list) {
            if (chosen(item) && collected.insert(item.pathKey()).second)
                items.push_back(item);
        }
    }
    return items;
}

namespace {
// Where an item stands towards the others of a list or batch.
enum class Nesting : char { free, inFolder, belowLink };

// The paths of a list's folders and of its other items, as views into the
// items, which must not change while they are used.
struct ListedPaths {
    std::unordered_set<std::string_view> folders, others;
    void add(const FileItem &item) { (item.isFolder ? folders : others).insert(item.pathKey()); }
    // The nearest listed item above `path` decides: a folder carries what is
    // in it; a link (or anything else that is no folder) does not carry what
    // lies below its path.
    Nesting of(std::string_view path) const {
        for (auto slash = path.rfind('/'); slash != std::string_view::npos && slash > 0;
             slash = path.rfind('/', slash - 1)) {
            const std::string_view above = path.substr(0, slash);
            if (folders.contains(above))
                return Nesting::inFolder;
            if (others.contains(above))
                return Nesting::belowLink;
        }
        return Nesting::free;
    }
};
} // namespace

GroupedResults withoutNestedItems(GroupedResults results) {
    std::vector<std::vector<char>> nested;
    bool any = false;
    {
        ListedPaths listed;
        for (const auto &[category, list] : results) {
            for (const auto &item : list)
                listed.add(item);
        }
        if (listed.folders.empty())
            return results;
        for (const auto &[category, list] : results) {
            auto &marks = nested.emplace_back();
            marks.reserve(list.size());
            for (const auto &item : list) {
                marks.push_back(listed.of(item.pathKey()) == Nesting::inFolder ? 1 : 0);
                any = any || marks.back();
            }
        }
    }
    if (!any)
        return results;
    std::size_t listIndex = 0;
    for (auto it = results.begin(); it != results.end(); ++listIndex) {
        auto &list = it->second;
        std::size_t i = 0;
        const auto &marks = nested[listIndex];
        std::erase_if(list, [&](const FileItem &) { return marks[i++] != 0; });
        it = list.empty() ? results.erase(it) : std::next(it);
    }
    return results;
}

std::vector<FileItem> withoutNestedItems(std::vector<FileItem> items) {
    std::vector<Nesting> nesting;
    nesting.reserve(items.size());
    {
        ListedPaths listed;
        for (const auto &item : items)
            listed.add(item);
        for (const auto &item : items)
            nesting.push_back(listed.of(item.pathKey()));
    }
    if (std::all_of(nesting.begin(), nesting.end(), [](Nesting n) { return n == Nesting::free; }))
        return items;
    std::vector<FileItem> kept;
    kept.reserve(items.size());
    for (const Nesting wanted : {Nesting::belowLink, Nesting::free}) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (nesting[i] == wanted)
                kept.push_back(std::move(items[i]));
        }
    }
    return kept;
}

GroupedResults mergeNewItems(GroupedResults files, GroupedResults found) {
    // Which of the found items are new, decided on views of the paths; no
    // list changes while the views live, then the new items move over.
    std::vector<std::pair<FileCategory, std::vector<std::size_t>>> additions;
    {
        std::unordered_set<std::string_view> known;
        known.reserve(itemCount(files) + itemCount(found));
        for (const auto &[category, items] : files) {
            for (const auto &item : items)
                known.insert(item.pathKey());
        }
        for (const auto &[category, items] : found) {
            std::vector<std::size_t> picked;
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Inserting here also drops a path the deep scan named twice.
                if (known.insert(items[i].pathKey()).second)
                    picked.push_back(i);
            }
            if (!picked.empty())
                additions.emplace_back(category, std::move(picked));
        }
    }
    for (auto &[category, picked] : additions) {
        auto &source = found[category];
        auto &list = files[category];
        list.reserve(list.size() + picked.size());
        for (const std::size_t i : picked)
            list.push_back(std::move(source[i]));
        sortByName(list);
    }
    return withoutNestedItems(std::move(files));
}

} // namespace engine
