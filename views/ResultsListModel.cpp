// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ResultsListModel.h"

#include "engine/FileItem.h"

#include "app/ResultsFilter.h"
#include "app/ResultsModel.h"
#include "platform/ByteCountFormatter.h"
#include "platform/CountText.h"

#include <QFile>

#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace views {

using app::ResultsModel;

ResultsListModel::ResultsListModel(app::ResultsFilter *filter, QObject *parent)
    : QAbstractListModel(parent), filter_(filter) {
    // A new query or new results reach us as one reset of the filter; the
    // rows are recounted from its sections, which costs nothing next to it.
    connect(filter_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(filter_, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    // Ticks: one signal over every row; the view repaints only what it shows.
    connect(filter_, &QAbstractItemModel::dataChanged, this, [this] {
        if (rows_ > 0)
            emit dataChanged(index(0), index(rows_ - 1), {Qt::CheckStateRole});
    });
    rebuild();
}

ResultsModel *ResultsListModel::resultsModel() const {
    return filter_->resultsModel();
}

QString ResultsListModel::sizeText(std::int64_t bytes) const {
    return engine::formatSize(bytes, resultsModel()->categoryNames().layout());
}

void ResultsListModel::rebuild() {
    sections_.clear();
    for (int s = 0; s < filter_->rowCount(); ++s) {
        const QModelIndex section = filter_->index(s, 0);
        Section entry{engine::FileCategory(section.data(ResultsModel::CategoryRole).toInt()), s};
        entry.visible = filter_->visibleCountOf(section);
        entry.size = filter_->visibleSizeOf(section);
        if (entry.visible > 0)
            sections_.push_back(entry);
    }
    relayout();
}

void ResultsListModel::relayout() {
    rows_ = 0;
    for (Section &section : sections_) {
        section.firstRow = rows_;
        rows_ += 1 + (isExpanded(section.category) ? section.visible : 0);
    }
}

std::pair<int, int> ResultsListModel::locate(int row) const {
    if (row < 0 || row >= rows_)
        return {-1, -1};
    int s = int(sections_.size()) - 1;
    while (s > 0 && sections_[s].firstRow > row)
        --s;
    return {s, row - sections_[s].firstRow - 1};
}

bool ResultsListModel::isSection(const QModelIndex &index) const {
    const auto [section, item] = locate(index.isValid() && index.model() == this ? index.row() : -1);
    return section >= 0 && item < 0;
}

QModelIndex ResultsListModel::sourceIndex(const QModelIndex &index) const {
    const auto [s, item] = locate(index.isValid() && index.model() == this ? index.row() : -1);
    if (s < 0)
        return {};
    const QModelIndex section = filter_->index(sections_[s].filterRow, 0);
    return filter_->mapToSource(item < 0 ? section : filter_->index(item, 0, section));
}

QModelIndex ResultsListModel::sectionRow(engine::FileCategory category) const {
    for (const Section &section : sections_) {
        if (section.category == category)
            return index(section.firstRow);
    }
    return {};
}

void ResultsListModel::setExpanded(engine::FileCategory category, bool expanded) {
    if (isExpanded(category) == expanded)
        return;
    const auto it = std::find_if(sections_.begin(), sections_.end(),
                                 [&](const Section &section) { return section.category == category; });
    if (it == sections_.end()) {
        // Hidden by the search: remembered for when it shows again.
        if (expanded)
            collapsed_.erase(category);
        else
            collapsed_.insert(category);
        return;
    }
    const int first = it->firstRow + 1, last = it->firstRow + it->visible;
    if (expanded) {
        beginInsertRows({}, first, last);
        collapsed_.erase(category);
        relayout();
        endInsertRows();
    } else {
        beginRemoveRows({}, first, last);
        collapsed_.insert(category);
        relayout();
        endRemoveRows();
    }
    const QModelIndex header = index(it->firstRow);
    emit dataChanged(header, header, {ExpandedRole});
}

void ResultsListModel::toggleExpanded(const QModelIndex &sectionRow) {
    const auto [s, item] = locate(sectionRow.isValid() && sectionRow.model() == this ? sectionRow.row() : -1);
    if (s >= 0 && item < 0)
        setExpanded(sections_[s].category, !isExpanded(sections_[s].category));
}

int ResultsListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant ResultsListModel::data(const QModelIndex &index, int role) const {
    const auto [s, item] = locate(index.isValid() && index.model() == this ? index.row() : -1);
    if (s < 0)
        return {};
    const Section &section = sections_[s];
    const QModelIndex filterSection = filter_->index(section.filterRow, 0);
    if (role == SectionRole)
        return item < 0;
    if (role == MaxSizeRole)
        return qint64(resultsModel()->maxSize());
    if (item >= 0) {
        const QModelIndex row = filter_->index(item, 0, filterSection);
        if (role == Qt::AccessibleDescriptionRole)
            return itemDescription(row);
        return row.data(role);
    }
    switch (role) {
    case ExpandedRole:
        return isExpanded(section.category);
    case ResultsModel::CountRole:
        return section.visible;
    case ResultsModel::SizeRole:
        return qint64(section.size);
    case ResultsModel::SizeTextRole:
        return sizeText(section.size);
    case Qt::ToolTipRole:
        return {};
    case Qt::AccessibleDescriptionRole:
        //: What a screen reader says of a results section: %1 its count of files ("3 files"), %2 their size,
        //: %3 "expanded" or "collapsed".
        return tr("%1, %2, %3")
            .arg(platform::countText("ResultsListModel", QT_TRANSLATE_N_NOOP("ResultsListModel", "%n file(s)"),
                                     section.visible),
                 sizeText(section.size), isExpanded(section.category) ? tr("expanded") : tr("collapsed"));
    default:
        return filterSection.data(role);
    }
}

QString ResultsListModel::itemDescription(const QModelIndex &row) {
    // What the row shows beside its name: the size and the folder it is in.
    QString path = row.data(ResultsModel::PathTextRole).toString();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash > 0 ? path.left(slash) : slash == 0 ? QStringLiteral("/") : path;
    const QString where = tr("%1, in %2").arg(row.data(ResultsModel::SizeTextRole).toString(), folder);
    // Why it is listed, which the row's tool tip shows to the pointer.
    const QString reason = row.data(ResultsModel::ReasonRole).toString();
    //: What a screen reader says of a found item: %1 its size and folder ("3 KB, in ~/.config"), %2 why it
    //: was found.
    return reason.isEmpty() ? where : tr("%1. %2").arg(where, reason);
}

bool ResultsListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    const auto [s, item] = locate(index.isValid() && index.model() == this ? index.row() : -1);
    if (s < 0 || role != Qt::CheckStateRole)
        return false;
    const QModelIndex filterSection = filter_->index(sections_[s].filterRow, 0);
    return filter_->setData(item < 0 ? filterSection : filter_->index(item, 0, filterSection), value, role);
}

Qt::ItemFlags ResultsListModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    return isSection(index) ? flags : flags | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList ResultsListModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData *ResultsListModel::mimeData(const QModelIndexList &indexes) const {
    QList<QUrl> urls;
    for (const QModelIndex &index : indexes) {
        if (const auto *item = resultsModel()->item(sourceIndex(index)))
            urls.push_back(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(item->pathKey()))));
    }
    if (urls.isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

} // namespace views
