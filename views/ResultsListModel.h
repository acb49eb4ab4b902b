// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"

#include <QAbstractListModel>

#include <cstdint>
#include <set>
#include <vector>

namespace app {
class ResultsFilter;
class ResultsModel;
} // namespace app

namespace views {

// The searched results as one flat list for a list view: each category with
// visible items is a header row, followed by its items' rows while the
// section is open. Flat rows of one height keep a list of 100,000 items as
// cheap to lay out as one screenful. Which sections are open is presentation
// state and lives here; ticks are read from and written to the results model.
class ResultsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        SectionRole = Qt::UserRole + 100, // bool: a category's header row
        ExpandedRole,                     // bool: a header row's section is open
        MaxSizeRole,                      // qint64: the largest item of all, for the size bars
    };

    explicit ResultsListModel(app::ResultsFilter *filter, QObject *parent = nullptr);

    app::ResultsFilter *filter() const { return filter_; }
    app::ResultsModel *resultsModel() const;

    bool isSection(const QModelIndex &index) const;
    // The results model's index of a row (a category or an item).
    QModelIndex sourceIndex(const QModelIndex &index) const;
    // The flat row of a category's header; invalid when the search hides it.
    QModelIndex sectionRow(engine::FileCategory category) const;

    bool isExpanded(engine::FileCategory category) const { return !collapsed_.contains(category); }
    void setExpanded(engine::FileCategory category, bool expanded);
    void toggleExpanded(const QModelIndex &sectionRow);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    // A byte count as the results' layout writes sizes.
    QString sizeText(std::int64_t bytes) const;
    struct Section {
        engine::FileCategory category;
        int filterRow = 0; // row of the category in the filter
        int firstRow = 0;  // flat row of its header
        int visible = 0;   // its items the search shows
        std::int64_t size = 0;
    };
    void rebuild();
    void relayout();
    // A row's size and folder, for a screen reader.
    static QString itemDescription(const QModelIndex &row);
    // The section holding flat row `row`, and the item's row inside it (-1: the header).
    std::pair<int, int> locate(int row) const;

    app::ResultsFilter *filter_;
    std::vector<Section> sections_;
    std::set<engine::FileCategory> collapsed_;
    int rows_ = 0;
};

} // namespace views
