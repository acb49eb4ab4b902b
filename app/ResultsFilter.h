// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/ResultsModel.h"

#include <QAbstractItemModel>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The results as the search shows them: items whose name or path contains
// the query (case-insensitive), categories left without an item dropped.
// A section's check box reads and ticks only its visible items.
//
// A new query is applied in one pass over the results and announced as one
// reset, whatever it matches: a sorting proxy removes hidden rows block by
// block and rebuilds its mapping after each, which grows with the square of
// a scattered result. The visible ticked counts are kept per section and
// recounted in one pass after a tick changes, when first asked for.
// Main thread only.
class ResultsFilter : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ResultsFilter(ResultsModel *model, QObject *parent = nullptr);

    ResultsModel *resultsModel() const { return model_; }
    const QString &query() const { return query_; }
    void setQuery(const QString &query);

    // The visible items, as indexes of the results model.
    QModelIndexList visibleItems() const;
    int visibleCount() const;
    // Visible ticked items, each path once.
    int visibleTickedCount() const;
    // The visible items of a section row, and their size (each byte once
    // when nothing is hidden; the sum of the visible items' sizes otherwise).
    int visibleCountOf(const QModelIndex &section) const;
    std::int64_t visibleSizeOf(const QModelIndex &section) const;

    QModelIndex mapToSource(const QModelIndex &index) const;
    QModelIndex mapFromSource(const QModelIndex &source) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Section {
        int sourceRow = 0;
        // The visible rows of the results model's section; empty with all
        // shown, so no search costs no memory.
        std::vector<int> rows;
        bool all = true;
        int count = 0;
        std::int64_t size = 0;
        mutable int ticked = 0; // visible ticked items, valid once counted
    };

    bool matches(const engine::FileItem &item) const;
    void rebuild();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    // Recounts the visible ticks once after a change of ticks or rows.
    void countTicks() const;
    int sourceRowOf(const Section &section, int row) const { return section.all ? row : section.rows[row]; }
    QModelIndexList visibleItemsOf(const Section &section) const;
    const Section *sectionOf(const QModelIndex &index) const;

    ResultsModel *model_;
    QString query_;
    // The query in lower case when it is ASCII: an ASCII path is then searched
    // as bytes, with no text made per item.
    std::string asciiQuery_;
    std::vector<Section> sections_;
    mutable bool ticksCounted_ = false;
    mutable int visibleTicked_ = 0;
};

} // namespace app
