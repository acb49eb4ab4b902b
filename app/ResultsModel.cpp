// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResultsModel.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace app {

namespace {
// Section rows carry 0 as their internal id, item rows their section + 1.
constexpr quintptr kSectionRow = 0;
} // namespace

ResultsModel::ResultsModel(QObject *parent) : QAbstractItemModel(parent) {}

void ResultsModel::setResults(std::shared_ptr<const engine::GroupedResults> results,
                              const std::set<std::string> &ticked) {
    beginResetModel();
    results_ = std::move(results);
    sections_.clear();
    entries_.clear();
    firstOfPath_.clear();
    tickedDistinct_ = 0;
    totalSize_ = 0;
    maxSize_ = 1;
    folderCount_ = 0;
    tickedSize_.reset();

    std::size_t total = 0;
    if (results_) {
        for (const auto &[category, items] : *results_)
            total += items.size();
    }
    entries_.reserve(total);
    if (results_) {
        for (const auto &[category, items] : *results_) {
            if (items.empty())
                continue;
            Section section{
                category, int(entries_.size()), int(items.size()), 0, 0, names_.sectionName(category, items)};
            for (const auto &item : items)
                entries_.push_back({&item, int(sections_.size())});
            sections_.push_back(section);
        }
    }

    // Twins (one path under two categories) form a ring; the first counts.
    auto &firstOfPath = firstOfPath_;
    firstOfPath.reserve(entries_.size());
    std::size_t shortest = SIZE_MAX;
    for (int i = 0; i < int(entries_.size()); ++i) {
        const std::string_view path = entries_[i].item->pathKey();
        shortest = std::min(shortest, path.size());
        const auto [it, inserted] = firstOfPath.emplace(path, i);
        if (inserted)
            continue;
        Entry &first = entries_[it->second];
        entries_[i].first = false;
        entries_[i].twin = first.twin < 0 ? it->second : first.twin;
        first.twin = i;
    }
    // The nearest listed folder above each entry. Folders shorter than the
    // shortest listed path cannot be listed, so the climb stops there.
    for (Entry &entry : entries_) {
        const std::string_view path = entry.item->pathKey();
        for (auto slash = path.rfind('/'); slash != std::string_view::npos && slash >= shortest && slash > 0;
             slash = path.rfind('/', slash - 1)) {
            if (const auto it = firstOfPath.find(path.substr(0, slash)); it != firstOfPath.end()) {
                entry.ancestor = it->second;
                break;
            }
        }
    }

    auto hasAncestorIn = [&](const Entry &entry, int section) {
        for (int a = entry.ancestor; a >= 0; a = entries_[a].ancestor) {
            int e = a;
            do {
                if (entries_[e].section == section)
                    return true;
                e = entries_[e].twin;
            } while (e >= 0 && e != a);
        }
        return false;
    };
    for (int i = 0; i < int(entries_.size()); ++i) {
        Entry &entry = entries_[i];
        const std::int64_t size = entry.item->size;
        maxSize_ = std::max(maxSize_, size);
        folderCount_ += entry.item->isFolder ? 1 : 0;
        if (entry.first && entry.ancestor < 0)
            totalSize_ += size;
        // Within a section, a twin listed twice there counts once as well.
        bool earlierTwinHere = false;
        for (int t = entry.twin; t >= 0 && t != i && !earlierTwinHere; t = entries_[t].twin)
            earlierTwinHere = t < i && entries_[t].section == entry.section;
        if (!earlierTwinHere && !hasAncestorIn(entry, entry.section))
            sections_[entry.section].size += size;
    }

    for (int i = 0; i < int(entries_.size()); ++i) {
        Entry &entry = entries_[i];
        if (!ticked.contains(entry.item->pathKey()))
            continue;
        entry.ticked = true;
        ++sections_[entry.section].ticked;
        if (entry.first)
            ++tickedDistinct_;
    }
    endResetModel();
    emit ticksChanged();
}

const engine::FileItem *ResultsModel::item(const QModelIndex &index) const {
    const int entry = entryOf(index);
    return entry < 0 ? nullptr : entries_[entry].item;
}

bool ResultsModel::isSection(const QModelIndex &index) const {
    return index.isValid() && index.model() == this && index.internalId() == kSectionRow;
}

QModelIndex ResultsModel::sectionIndex(engine::FileCategory category) const {
    for (int s = 0; s < int(sections_.size()); ++s) {
        if (sections_[s].category == category)
            return createIndex(s, 0, kSectionRow);
    }
    return {};
}

QModelIndex ResultsModel::indexOfPath(std::string_view path) const {
    const auto it = firstOfPath_.find(path);
    return it == firstOfPath_.end() ? QModelIndex() : indexOfEntry(it->second);
}

int ResultsModel::entryOf(const QModelIndex &index) const {
    if (!index.isValid() || index.model() != this || index.internalId() == kSectionRow)
        return -1;
    const Section &section = sections_[index.internalId() - 1];
    return section.first + index.row();
}

QModelIndex ResultsModel::indexOfEntry(int entry) const {
    const Entry &e = entries_[entry];
    return createIndex(entry - sections_[e.section].first, 0, quintptr(e.section + 1));
}

bool ResultsModel::isTicked(const QModelIndex &index) const {
    const int entry = entryOf(index);
    return entry >= 0 && entries_[entry].ticked;
}

bool ResultsModel::hasTwin(const QModelIndex &index) const {
    const int entry = entryOf(index);
    return entry >= 0 && entries_[entry].twin >= 0;
}

bool ResultsModel::setEntry(int entry, bool ticked, std::vector<std::pair<int, int>> &touched) {
    if (entries_[entry].ticked == ticked)
        return false;
    int e = entry;
    do {
        Entry &twin = entries_[e];
        twin.ticked = ticked;
        sections_[twin.section].ticked += ticked ? 1 : -1;
        const int row = e - sections_[twin.section].first;
        auto &range = touched[twin.section];
        range.first = std::min(range.first, row);
        range.second = std::max(range.second, row);
        e = twin.twin;
    } while (e >= 0 && e != entry);
    tickedDistinct_ += ticked ? 1 : -1;
    return true;
}

void ResultsModel::announce(const std::vector<std::pair<int, int>> &touched) {
    int firstSection = INT_MAX, lastSection = -1;
    for (int s = 0; s < int(touched.size()); ++s) {
        const auto [first, last] = touched[s];
        if (last < 0)
            continue;
        firstSection = std::min(firstSection, s);
        lastSection = std::max(lastSection, s);
        const QModelIndex parent = createIndex(s, 0, kSectionRow);
        emit dataChanged(index(first, 0, parent), index(last, 0, parent), {Qt::CheckStateRole});
    }
    if (lastSection < 0)
        return;
    tickedSize_.reset();
    emit dataChanged(createIndex(firstSection, 0, kSectionRow), createIndex(lastSection, 0, kSectionRow),
                     {Qt::CheckStateRole});
    emit ticksChanged();
}

void ResultsModel::toggle(const QModelIndex &index) {
    const int entry = entryOf(index);
    if (entry < 0)
        return;
    std::vector<std::pair<int, int>> touched(sections_.size(), {INT_MAX, -1});
    setEntry(entry, !entries_[entry].ticked, touched);
    announce(touched);
}

void ResultsModel::setTicked(const QModelIndexList &items, bool ticked) {
    std::vector<std::pair<int, int>> touched(sections_.size(), {INT_MAX, -1});
    for (const QModelIndex &index : items) {
        if (const int entry = entryOf(index); entry >= 0)
            setEntry(entry, ticked, touched);
    }
    announce(touched);
}

void ResultsModel::replaceTicks(const QModelIndexList &items) {
    std::vector<char> wanted(entries_.size(), 0);
    for (const QModelIndex &index : items) {
        if (const int entry = entryOf(index); entry >= 0)
            wanted[entry] = 1;
    }
    // A twin of a wanted entry is wanted too: the tick belongs to the path.
    for (int i = 0; i < int(entries_.size()); ++i) {
        if (wanted[i] && entries_[i].twin >= 0) {
            for (int t = entries_[i].twin; t != i; t = entries_[t].twin)
                wanted[t] = 1;
        }
    }
    std::vector<std::pair<int, int>> touched(sections_.size(), {INT_MAX, -1});
    for (int i = 0; i < int(entries_.size()); ++i)
        setEntry(i, wanted[i] != 0, touched);
    announce(touched);
}

void ResultsModel::tickAll() {
    std::vector<std::pair<int, int>> touched(sections_.size(), {INT_MAX, -1});
    for (int i = 0; i < int(entries_.size()); ++i)
        setEntry(i, true, touched);
    announce(touched);
}

void ResultsModel::tickOffered() {
    std::vector<std::pair<int, int>> touched(sections_.size(), {INT_MAX, -1});
    for (int i = 0; i < int(entries_.size()); ++i) {
        // Twins share a tick: the path's first entry decides for all of them.
        if (entries_[i].first)
            setEntry(i, !engine::startsUnticked(entries_[i].item->match), touched);
    }
    announce(touched);
}

void ResultsModel::untickAll() {
    std::vector<std::pair<int, int>> touched(sections_.size(), {INT_MAX, -1});
    for (int i = 0; i < int(entries_.size()); ++i)
        setEntry(i, false, touched);
    announce(touched);
}

std::set<std::string> ResultsModel::tickedPaths() const {
    std::set<std::string> paths;
    for (const Entry &entry : entries_) {
        if (entry.ticked && entry.first)
            paths.insert(entry.item->pathKey());
    }
    return paths;
}

std::int64_t ResultsModel::tickedSize() const {
    if (tickedSize_)
        return *tickedSize_;
    std::int64_t size = 0;
    int folders = 0;
    for (const Entry &entry : entries_) {
        if (!entry.ticked || !entry.first)
            continue;
        folders += entry.item->isFolder ? 1 : 0;
        // A ticked folder above already holds these bytes (twins share ticks).
        bool held = false;
        for (int a = entry.ancestor; a >= 0 && !held; a = entries_[a].ancestor)
            held = entries_[a].ticked;
        if (!held)
            size += entry.item->size;
    }
    tickedSize_ = size;
    tickedFolders_ = folders;
    return size;
}

int ResultsModel::tickedFolderCount() const {
    tickedSize(); // counted in the same pass
    return tickedFolders_;
}

std::optional<std::string> ResultsModel::consistencyError() const {
    int distinct = 0;
    std::vector<int> ticked(sections_.size(), 0);
    for (int i = 0; i < int(entries_.size()); ++i) {
        const Entry &entry = entries_[i];
        if (entry.ticked) {
            ++ticked[entry.section];
            distinct += entry.first ? 1 : 0;
        }
        for (int t = entry.twin; t >= 0 && t != i; t = entries_[t].twin) {
            if (entries_[t].ticked != entry.ticked)
                return "twins of " + entry.item->pathKey() + " disagree";
        }
        const QModelIndex index = indexOfEntry(i);
        if (entryOf(index) != i || parent(index) != createIndex(entry.section, 0, kSectionRow))
            return "row and parent of entry " + std::to_string(i) + " disagree";
    }
    if (distinct != tickedDistinct_)
        return "ticked count " + std::to_string(tickedDistinct_) + " but " + std::to_string(distinct) + " ticked";
    int rows = 0;
    for (int s = 0; s < int(sections_.size()); ++s) {
        if (ticked[s] != sections_[s].ticked)
            return "section " + std::to_string(s) + " counts " + std::to_string(sections_[s].ticked) + " ticks, has " +
                   std::to_string(ticked[s]);
        if (sections_[s].first != rows || rowCount(createIndex(s, 0, kSectionRow)) != sections_[s].count)
            return "section " + std::to_string(s) + " rows disagree";
        rows += sections_[s].count;
    }
    if (rows != int(entries_.size()))
        return "sections hold " + std::to_string(rows) + " of " + std::to_string(entries_.size()) + " entries";
    return std::nullopt;
}

QModelIndex ResultsModel::index(int row, int column, const QModelIndex &parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(sections_.size()) ? createIndex(row, 0, kSectionRow) : QModelIndex();
    if (!isSection(parent) || row >= sections_[parent.row()].count)
        return {};
    return createIndex(row, 0, quintptr(parent.row() + 1));
}

QModelIndex ResultsModel::parent(const QModelIndex &child) const {
    if (!child.isValid() || child.internalId() == kSectionRow)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kSectionRow);
}

int ResultsModel::rowCount(const QModelIndex &parent) const {
    if (!parent.isValid())
        return int(sections_.size());
    return isSection(parent) ? sections_[parent.row()].count : 0;
}

int ResultsModel::columnCount(const QModelIndex &) const {
    return 1;
}

QVariant ResultsModel::data(const QModelIndex &index, int role) const {
    if (isSection(index)) {
        const Section &section = sections_[index.row()];
        switch (role) {
        case Qt::DisplayRole:
            return section.name;
        case Qt::CheckStateRole:
            // An empty section reads as on, as "every item is ticked" holds.
            if (section.ticked == section.count)
                return Qt::Checked;
            return section.ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
        case CategoryRole:
            return int(section.category);
        case CountRole:
            return section.count;
        case SizeRole:
            return qint64(section.size);
        case SizeTextRole:
            return engine::formatSize(section.size, names_.layout());
        default:
            return {};
        }
    }
    const int entry = entryOf(index);
    if (entry < 0)
        return {};
    const Entry &e = entries_[entry];
    switch (role) {
    case Qt::DisplayRole:
        return e.item->visibleName();
    case Qt::ToolTipRole: {
        // The path, and why the item is listed.
        const QString reason = engine::matchReasonSentence(e.item->match);
        return reason.isEmpty() ? e.item->visiblePath() : e.item->visiblePath() + QLatin1Char('\n') + reason;
    }
    case Qt::CheckStateRole:
        return e.ticked ? Qt::Checked : Qt::Unchecked;
    case PathRole:
        return QByteArray::fromStdString(e.item->pathKey());
    case CategoryRole:
        return int(sections_[e.section].category);
    case SizeRole:
        return qint64(e.item->size);
    case SizeTextRole:
        return e.item->formattedSize(names_.layout());
    case PathTextRole:
        return e.item->visiblePath();
    case FolderRole:
        return e.item->isFolder;
    case ReasonRole:
        return engine::matchReasonSentence(e.item->match);
    default:
        return {};
    }
}

bool ResultsModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.model() != this)
        return false;
    if (isSection(index)) {
        QModelIndexList items;
        for (int row = 0; row < sections_[index.row()].count; ++row)
            items.push_back(this->index(row, 0, index));
        setTicked(items, value.value<Qt::CheckState>() != Qt::Unchecked);
        return true;
    }
    // A row's check box toggles its path, whatever value the click carries.
    toggle(index);
    return true;
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

} // namespace app
