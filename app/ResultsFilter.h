#pragma once
#include "app/ResultsModel.h"

#include <QSortFilterProxyModel>

#include <string>

namespace app {

// The results as the search shows them: items whose name or path contains
// the query (case-insensitive), categories left without an item dropped.
// A section's check box reads and ticks only its visible items. Applied as
// the user types. Main thread only.
class ResultsFilter : public QSortFilterProxyModel {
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

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QModelIndexList visibleItemsOf(const QModelIndex &section) const;

    ResultsModel *model_;
    QString query_;
    // The query in lower case when it is ASCII: an ASCII path is then searched
    // as bytes, with no text made per item.
    std::string asciiQuery_;
};

} // namespace app
