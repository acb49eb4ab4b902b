// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/CategoryNames.h"
#include "engine/GroupedResults.h"

#include <QAbstractItemModel>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace app {

// The found items of one scan as a two-level model for the results views:
// one row per category that has items (in category order), the items below
// it in list order. One column; the row delegate paints everything.
//
// The items are shared with whoever else holds the scan's result, never
// copied. Ticks are kept by index with per-category counts, so a row's tick,
// a section's tri-state, the ticked count and the ticked size are answered
// without a walk; a path listed under two categories is ticked and unticked
// as one, as the selection is keyed by path. Bulk changes emit one ranged
// dataChanged per category, never one per row. Main thread only.
class ResultsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        PathRole = Qt::UserRole + 1, // QByteArray: the path's exact bytes
        SizeRole,                    // qint64: an item's size, a section's size (each byte once)
        CategoryRole,                // int: the FileCategory
        CountRole,                   // int: a section's item count
        SizeTextRole,                // QString: the size as the byte-count formatter writes it
        PathTextRole,                // QString: an item's path as shown
        FolderRole,                  // bool: an item is a folder
        ReasonRole,                  // QString: why an item was found, a sentence (empty when unknown)
    };

    explicit ResultsModel(QObject *parent = nullptr);

    // The words of the section headings (the layout's); results shown later use them.
    void setCategoryNames(engine::CategoryNames names) { names_ = std::move(names); }
    const engine::CategoryNames &categoryNames() const { return names_; }

    // Shows `results`; the paths in `ticked` start ticked.
    void setResults(std::shared_ptr<const engine::GroupedResults> results, const std::set<std::string> &ticked = {});
    const std::shared_ptr<const engine::GroupedResults> &results() const { return results_; }

    // The item of an item row; nothing for a section row or an invalid index.
    const engine::FileItem *item(const QModelIndex &index) const;
    bool isSection(const QModelIndex &index) const;
    QModelIndex sectionIndex(engine::FileCategory category) const;
    // The first row of `path`; invalid when no item has that path.
    QModelIndex indexOfPath(std::string_view path) const;

    // Ticks.
    bool isTicked(const QModelIndex &index) const;
    // Whether the row of `path` is ticked; false for a path not listed.
    bool isTicked(std::string_view path) const { return isTicked(indexOfPath(path)); }
    // Whether the item's path is listed under another row as well.
    bool hasTwin(const QModelIndex &index) const;
    void toggle(const QModelIndex &index);
    void setTicked(const QModelIndexList &items, bool ticked);
    // Ticks exactly `items` and nothing else.
    void replaceTicks(const QModelIndexList &items);
    void tickAll();
    // Ticks every item but those whose test starts them unticked, and unticks those.
    void tickOffered();
    void untickAll();
    // The ticked paths, each once.
    std::set<std::string> tickedPaths() const;

    // Totals over all items (not filtered). Sizes count each byte once: an
    // item inside another listed item adds nothing.
    int totalCount() const { return int(entries_.size()); }
    int tickedCount() const { return tickedDistinct_; }
    std::int64_t totalSize() const { return totalSize_; }
    std::int64_t tickedSize() const;
    // How many of the items, and of the ticked items (each path once), are folders.
    int folderCount() const { return folderCount_; }
    int tickedFolderCount() const;
    // The largest item size; 1 when there are no items.
    std::int64_t maxSize() const { return maxSize_; }

    // A description of the first broken invariant, nothing when all hold
    // (counts equal the ticks, twins agree, parents and rows agree). Tests.
    std::optional<std::string> consistencyError() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // Any tick changed; emitted once per operation.
    void ticksChanged();

private:
    struct Section {
        engine::FileCategory category;
        int first = 0; // index of its first entry
        int count = 0;
        int ticked = 0;
        std::int64_t size = 0; // each byte once
        QString name;
    };
    struct Entry {
        const engine::FileItem *item = nullptr;
        int section = 0;
        int twin = -1;     // next entry of the same path (a ring), -1 when alone
        int ancestor = -1; // nearest entry of a folder holding this one, -1 when none
        bool ticked = false;
        bool first = true; // the first entry of its path: counted once
    };

    int entryOf(const QModelIndex &index) const;
    QModelIndex indexOfEntry(int entry) const;
    // Sets one path's tick (all its twins); answers whether anything changed
    // and widens the touched ranges per section.
    bool setEntry(int entry, bool ticked, std::vector<std::pair<int, int>> &touched);
    void announce(const std::vector<std::pair<int, int>> &touched);

    engine::CategoryNames names_;
    std::shared_ptr<const engine::GroupedResults> results_;
    std::vector<Section> sections_;
    std::vector<Entry> entries_;
    // The first entry of each path; the views point into the shared items.
    std::unordered_map<std::string_view, int> firstOfPath_;
    int tickedDistinct_ = 0;
    std::int64_t totalSize_ = 0;
    std::int64_t maxSize_ = 1;
    int folderCount_ = 0;
    mutable std::optional<std::int64_t> tickedSize_;
    mutable int tickedFolders_ = 0; // valid with tickedSize_
};

} // namespace app
