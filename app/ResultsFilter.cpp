// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResultsFilter.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

namespace app {

namespace {
// Section rows carry 0 as their internal id, item rows their section + 1.
constexpr quintptr kSectionRow = 0;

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

ResultsFilter::ResultsFilter(ResultsModel *model, QObject *parent) : QAbstractItemModel(parent), model_(model) {
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        rebuild();
        endResetModel();
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, &ResultsFilter::sourceDataChanged);
    connect(model_, &ResultsModel::ticksChanged, this, [this] { ticksCounted_ = false; });
    rebuild();
}

void ResultsFilter::setQuery(const QString &query) {
    if (query == query_)
        return;
    beginResetModel();
    query_ = query;
    asciiQuery_.clear();
    if (std::all_of(query.begin(), query.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (QChar c : query)
            asciiQuery_.push_back(char(std::tolower(c.unicode())));
    }
    rebuild();
    endResetModel();
}

bool ResultsFilter::matches(const engine::FileItem &item) const {
    // A name made from the path is the path's end, so the path answers for it.
    if (item.hasGivenName() && item.name().contains(query_, Qt::CaseInsensitive))
        return true;
    if (!asciiQuery_.empty() && isAscii(item.path))
        return containsAsciiFolded(item.path, asciiQuery_);
    return item.displayPath().contains(query_, Qt::CaseInsensitive);
}

void ResultsFilter::rebuild() {
    sections_.clear();
    ticksCounted_ = false;
    const int sourceSections = model_->rowCount();
    for (int s = 0; s < sourceSections; ++s) {
        const QModelIndex source = model_->index(s, 0);
        const int rows = model_->rowCount(source);
        Section section;
        section.sourceRow = s;
        if (query_.isEmpty()) {
            section.count = rows;
            section.size = source.data(ResultsModel::SizeRole).toLongLong();
        } else {
            section.all = false;
            for (int row = 0; row < rows; ++row) {
                const engine::FileItem *item = model_->item(model_->index(row, 0, source));
                if (item && matches(*item)) {
                    section.rows.push_back(row);
                    section.size += item->size;
                }
            }
            section.rows.shrink_to_fit();
            section.count = int(section.rows.size());
        }
        if (section.count > 0)
            sections_.push_back(std::move(section));
    }
}

void ResultsFilter::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                      const QList<int> &roles) {
    ticksCounted_ = false;
    if (sections_.empty())
        return;
    if (!topLeft.parent().isValid()) {
        // Section rows: their boxes are read from the visible items anyway.
        emit dataChanged(index(0, 0), index(int(sections_.size()) - 1, 0), roles);
        return;
    }
    const QModelIndex first = mapFromSource(topLeft.parent());
    if (!first.isValid())
        return;
    const Section &section = sections_[first.row()];
    // The visible rows of that source range: two searches in the sorted rows.
    int from = topLeft.row(), to = bottomRight.row();
    if (!section.all) {
        from = int(std::lower_bound(section.rows.begin(), section.rows.end(), topLeft.row()) - section.rows.begin());
        to = int(std::upper_bound(section.rows.begin(), section.rows.end(), bottomRight.row()) - section.rows.begin()) -
             1;
    }
    if (from <= to)
        emit dataChanged(index(from, 0, first), index(to, 0, first), roles);
}

void ResultsFilter::countTicks() const {
    if (ticksCounted_)
        return;
    visibleTicked_ = 0;
    // A path listed twice counts once; only twins need remembering.
    std::unordered_set<std::string_view> twins;
    for (const Section &section : sections_) {
        section.ticked = 0;
        const QModelIndex source = model_->index(section.sourceRow, 0);
        for (int row = 0; row < section.count; ++row) {
            const QModelIndex item = model_->index(sourceRowOf(section, row), 0, source);
            if (!model_->isTicked(item))
                continue;
            ++section.ticked;
            if (!model_->hasTwin(item))
                ++visibleTicked_;
            else if (twins.insert(model_->item(item)->pathKey()).second)
                ++visibleTicked_;
        }
    }
    ticksCounted_ = true;
}

QModelIndexList ResultsFilter::visibleItemsOf(const Section &section) const {
    QModelIndexList items;
    items.reserve(section.count);
    const QModelIndex source = model_->index(section.sourceRow, 0);
    for (int row = 0; row < section.count; ++row)
        items.push_back(model_->index(sourceRowOf(section, row), 0, source));
    return items;
}

QModelIndexList ResultsFilter::visibleItems() const {
    QModelIndexList items;
    items.reserve(visibleCount());
    for (const Section &section : sections_)
        items += visibleItemsOf(section);
    return items;
}

int ResultsFilter::visibleCount() const {
    int count = 0;
    for (const Section &section : sections_)
        count += section.count;
    return count;
}

int ResultsFilter::visibleTickedCount() const {
    if (query_.isEmpty())
        return model_->tickedCount();
    countTicks();
    return visibleTicked_;
}

const ResultsFilter::Section *ResultsFilter::sectionOf(const QModelIndex &index) const {
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const int s = index.internalId() == kSectionRow ? index.row() : int(index.internalId() - 1);
    return s >= 0 && s < int(sections_.size()) ? &sections_[s] : nullptr;
}

int ResultsFilter::visibleCountOf(const QModelIndex &section) const {
    const Section *s = sectionOf(section);
    return s && section.internalId() == kSectionRow ? s->count : 0;
}

std::int64_t ResultsFilter::visibleSizeOf(const QModelIndex &section) const {
    const Section *s = sectionOf(section);
    return s && section.internalId() == kSectionRow ? s->size : 0;
}

QModelIndex ResultsFilter::mapToSource(const QModelIndex &index) const {
    const Section *section = sectionOf(index);
    if (!section)
        return {};
    const QModelIndex source = model_->index(section->sourceRow, 0);
    if (index.internalId() == kSectionRow)
        return source;
    return index.row() < section->count ? model_->index(sourceRowOf(*section, index.row()), 0, source) : QModelIndex();
}

QModelIndex ResultsFilter::mapFromSource(const QModelIndex &source) const {
    if (!source.isValid() || source.model() != model_)
        return {};
    const bool isSection = model_->isSection(source);
    const int sourceSection = isSection ? source.row() : source.parent().row();
    const auto it = std::lower_bound(sections_.begin(), sections_.end(), sourceSection,
                                     [](const Section &s, int row) { return s.sourceRow < row; });
    if (it == sections_.end() || it->sourceRow != sourceSection)
        return {};
    const int s = int(it - sections_.begin());
    if (isSection)
        return createIndex(s, 0, kSectionRow);
    if (it->all)
        return createIndex(source.row(), 0, quintptr(s + 1));
    const auto row = std::lower_bound(it->rows.begin(), it->rows.end(), source.row());
    if (row == it->rows.end() || *row != source.row())
        return {};
    return createIndex(int(row - it->rows.begin()), 0, quintptr(s + 1));
}

QModelIndex ResultsFilter::index(int row, int column, const QModelIndex &parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(sections_.size()) ? createIndex(row, 0, kSectionRow) : QModelIndex();
    if (parent.model() != this || parent.internalId() != kSectionRow || parent.row() >= int(sections_.size()))
        return {};
    return row < sections_[parent.row()].count ? createIndex(row, 0, quintptr(parent.row() + 1)) : QModelIndex();
}

QModelIndex ResultsFilter::parent(const QModelIndex &child) const {
    if (!child.isValid() || child.model() != this || child.internalId() == kSectionRow)
        return {};
    return createIndex(int(child.internalId() - 1), 0, kSectionRow);
}

int ResultsFilter::rowCount(const QModelIndex &parent) const {
    if (!parent.isValid())
        return int(sections_.size());
    if (parent.model() != this || parent.internalId() != kSectionRow || parent.row() >= int(sections_.size()))
        return 0;
    return sections_[parent.row()].count;
}

int ResultsFilter::columnCount(const QModelIndex &parent) const {
    return parent.isValid() && parent.internalId() != kSectionRow ? 0 : 1;
}

QVariant ResultsFilter::data(const QModelIndex &index, int role) const {
    const Section *section = sectionOf(index);
    if (!section)
        return {};
    if (index.internalId() == kSectionRow && !query_.isEmpty()) {
        switch (role) {
        case Qt::CheckStateRole: {
            // A section's box reads its visible items only.
            countTicks();
            if (section->ticked == section->count)
                return Qt::Checked;
            return section->ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
        }
        case ResultsModel::CountRole:
            return section->count;
        default:
            break;
        }
    }
    return mapToSource(index).data(role);
}

bool ResultsFilter::setData(const QModelIndex &index, const QVariant &value, int role) {
    const Section *section = sectionOf(index);
    if (!section)
        return false;
    if (role == Qt::CheckStateRole && index.internalId() == kSectionRow) {
        // Turning a section's box on or off affects only its visible items.
        model_->setTicked(visibleItemsOf(*section), value.value<Qt::CheckState>() != Qt::Unchecked);
        return true;
    }
    return model_->setData(mapToSource(index), value, role);
}

Qt::ItemFlags ResultsFilter::flags(const QModelIndex &index) const {
    return sectionOf(index) ? model_->flags(mapToSource(index)) : Qt::NoItemFlags;
}

} // namespace app
