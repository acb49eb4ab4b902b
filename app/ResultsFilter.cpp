#include "app/ResultsFilter.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

namespace app {

ResultsFilter::ResultsFilter(ResultsModel *model, QObject *parent) : QSortFilterProxyModel(parent), model_(model) {
    setRecursiveFilteringEnabled(true);
    setDynamicSortFilter(false); // ticks never change what matches
    setSourceModel(model);
}

void ResultsFilter::setQuery(const QString &query) {
    if (query == query_)
        return;
    query_ = query;
    asciiQuery_.clear();
    if (std::all_of(query.begin(), query.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (QChar c : query)
            asciiQuery_.push_back(char(std::tolower(c.unicode())));
    }
    invalidateFilter();
}

namespace {
bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; });
}

// Whether `text` holds `lowerNeedle` with ASCII letters in either case.
bool containsAsciiFolded(std::string_view text, std::string_view lowerNeedle) {
    const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    return std::search(text.begin(), text.end(), lowerNeedle.begin(), lowerNeedle.end(),
                       [&](char a, char b) { return folded(a) == b; }) != text.end();
}
} // namespace

bool ResultsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (!sourceParent.isValid())
        return query_.isEmpty(); // a section shows when one of its items does
    if (query_.isEmpty())
        return true;
    const engine::FileItem *item = model_->item(model_->index(sourceRow, 0, sourceParent));
    if (!item)
        return false;
    // A name made from the path is the path's end, so the path answers for it.
    if (item->hasGivenName() && item->name().contains(query_, Qt::CaseInsensitive))
        return true;
    if (!asciiQuery_.empty() && isAscii(item->url))
        return containsAsciiFolded(item->url, asciiQuery_);
    return item->displayPath().contains(query_, Qt::CaseInsensitive);
}

QModelIndexList ResultsFilter::visibleItemsOf(const QModelIndex &section) const {
    QModelIndexList items;
    const int rows = rowCount(section);
    items.reserve(rows);
    for (int row = 0; row < rows; ++row)
        items.push_back(mapToSource(index(row, 0, section)));
    return items;
}

QModelIndexList ResultsFilter::visibleItems() const {
    QModelIndexList items;
    for (int s = 0; s < rowCount(); ++s)
        items += visibleItemsOf(index(s, 0));
    return items;
}

int ResultsFilter::visibleCount() const {
    if (query_.isEmpty())
        return model_->totalCount();
    int count = 0;
    for (int s = 0; s < rowCount(); ++s)
        count += rowCount(index(s, 0));
    return count;
}

int ResultsFilter::visibleTickedCount() const {
    if (query_.isEmpty())
        return model_->tickedCount();
    std::unordered_set<std::string_view> counted;
    for (const QModelIndex &source : visibleItems()) {
        if (model_->isTicked(source))
            counted.insert(model_->item(source)->pathKey());
    }
    return int(counted.size());
}

QVariant ResultsFilter::data(const QModelIndex &index, int role) const {
    // A section's box reads its visible items only.
    if (role == Qt::CheckStateRole && !query_.isEmpty() && index.isValid() && !index.parent().isValid()) {
        int ticked = 0;
        const auto items = visibleItemsOf(index);
        for (const QModelIndex &source : items)
            ticked += model_->isTicked(source) ? 1 : 0;
        if (ticked == items.size())
            return Qt::Checked;
        return ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
    }
    return QSortFilterProxyModel::data(index, role);
}

bool ResultsFilter::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role == Qt::CheckStateRole && index.isValid() && !index.parent().isValid()) {
        // Turning a section's box on or off affects only its visible items.
        model_->setTicked(visibleItemsOf(index), value.value<Qt::CheckState>() != Qt::Unchecked);
        return true;
    }
    return QSortFilterProxyModel::setData(index, value, role);
}

} // namespace app
