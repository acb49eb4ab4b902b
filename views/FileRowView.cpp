// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FileRowView.h"

#include "app/ResultsModel.h"
#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/ResultsListModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace views {

using namespace style;
using app::ResultsModel;

namespace {
constexpr int kItemPadding = 8;
constexpr int kSectionPadding = 4;
constexpr int kBoxSide = 18;
constexpr int kSizeBlock = 136;

void drawCheckBox(QPainter *painter, const QRect &box, Qt::CheckState state) {
    const QStringView glyph = state == Qt::Checked            ? QStringView(u"checkmark.square.fill")
                              : state == Qt::PartiallyChecked ? QStringView(u"minus.square.fill")
                                                              : QStringView(u"square");
    painter->setPen(state == Qt::Unchecked ? retroDim() : retroText());
    painter->setFont(symbolFont(kBoxSide));
    painter->drawText(box, Qt::AlignCenter, symbolText(glyph));
}

Qt::CheckState checkStateOf(const QModelIndex &index) {
    return index.data(Qt::CheckStateRole).value<Qt::CheckState>();
}

void toggleCheck(QAbstractItemModel *model, const QModelIndex &index) {
    model->setData(index, checkStateOf(index) == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// The keyboard's place in the list, drawn the way focused buttons are.
void drawRowFocus(QPainter *painter, const QStyleOptionViewItem &option) {
    if (!(option.state & QStyle::State_HasFocus))
        return;
    drawFocusMark(*painter, QRectF(option.rect).adjusted(1, 1, -1, -1), retroText());
}
} // namespace

FileRowView::FileRowView(QObject *parent, bool showsReasons)
    : QStyledItemDelegate(parent), showsReasons_(showsReasons) {}

qreal FileRowView::categoryOpacity(engine::FileCategory category) {
    using engine::FileCategory;
    switch (category) {
    case FileCategory::preferences:
        return 1.0;
    case FileCategory::applicationSupport:
        return 0.85;
    case FileCategory::caches:
        return 0.7;
    case FileCategory::logs:
        return 0.5;
    case FileCategory::savedState:
        return 0.85;
    case FileCategory::containers:
        return 0.7;
    case FileCategory::groupContainers:
        return 0.6;
    case FileCategory::webKit:
        return 0.8;
    case FileCategory::receipts:
        return 0.45;
    case FileCategory::httpStorages:
        return 0.6;
    case FileCategory::other:
        return 0.35;
    }
    return 1.0;
}

QColor FileRowView::categoryShade(engine::FileCategory category) {
    return withOpacity(retroText(), categoryOpacity(category));
}

double FileRowView::fillWidth(std::int64_t size, std::int64_t maxSize) {
    if (maxSize < 1)
        return 1;
    return std::max(1.0, double(size) / double(maxSize) * kBarWidth);
}

QRect FileRowView::checkBoxRect(const QRect &row, bool section) {
    const int left = row.left() + (section ? kSectionPadding : kItemPadding);
    return QRect(left, row.center().y() - kBoxSide / 2 + 1, kBoxSide, kBoxSide);
}

QSize FileRowView::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return QSize(320, showsReasons_ ? kReasonRowHeight : kRowHeight);
}

void FileRowView::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (index.data(ResultsListModel::SectionRole).toBool())
        paintSection(painter, option, index);
    else
        paintItem(painter, option, index);
    drawRowFocus(painter, option);
    painter->restore();
}

void FileRowView::paintSection(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QRect row = option.rect;
    const auto category = engine::FileCategory(index.data(ResultsModel::CategoryRole).toInt());
    const QRect box = checkBoxRect(row, true);
    drawCheckBox(painter, box, checkStateOf(index));
    int x = box.right() + 1 + 8;
    const int middle = row.center().y() + 1;
    painter->fillRect(QRect(x, middle - 5, 10, 10), categoryShade(category));
    x += 10 + 8;

    // From the right: chevron, size (at least 56 wide), count badge.
    int right = row.right() - kSectionPadding;
    const bool expanded = index.data(ResultsListModel::ExpandedRole).toBool();
    const QFont chevronFont = symbolFont(qRound(retroFont9().pixelSize() * 1.35));
    const QRect chevron(right - 12, middle - 6, 12, 12);
    painter->save();
    painter->translate(chevron.center());
    painter->rotate(expanded ? 0 : -90);
    painter->setPen(retroDim());
    painter->setFont(chevronFont);
    painter->drawText(QRect(-6, -6, 12, 12), Qt::AlignCenter, symbolText(u"chevron.down"));
    painter->restore();
    right = chevron.left() - 8;

    const QString sizeText = index.data(ResultsModel::SizeTextRole).toString();
    painter->setFont(retroFont10());
    const int sizeWidth = std::max(56, painter->fontMetrics().horizontalAdvance(sizeText));
    painter->setPen(retroDim());
    painter->drawText(QRect(right - sizeWidth, row.top(), sizeWidth, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                      sizeText);
    right -= sizeWidth + 8;

    const QString count = QString::number(index.data(ResultsModel::CountRole).toInt());
    painter->setFont(retroFont11());
    const QFontMetrics countMetrics = painter->fontMetrics();
    const QRect badge(right - countMetrics.horizontalAdvance(count) - 16, middle - countMetrics.height() / 2 - 3,
                      countMetrics.horizontalAdvance(count) + 16, countMetrics.height() + 6);
    painter->fillRect(badge, retroSurface());
    painter->setPen(retroDim());
    painter->drawText(badge, Qt::AlignCenter, count);
    right = badge.left() - 8;

    painter->setFont(retroFont12());
    painter->setPen(retroText());
    const QString name = painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString().toUpper(),
                                                           Qt::ElideRight, std::max(0, right - x));
    painter->drawText(QRect(x, row.top(), std::max(0, right - x), row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      name);
}

void FileRowView::paintItem(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QRect row = option.rect;
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        painter->fillRect(row, withOpacity(retroText(), option.state & QStyle::State_Selected ? 0.09 : 0.06));
    const auto category = engine::FileCategory(index.data(ResultsModel::CategoryRole).toInt());
    const QColor shade = categoryShade(category);
    const QRect box = checkBoxRect(row, false);
    drawCheckBox(painter, box, checkStateOf(index));
    int x = box.right() + 1 + 10;

    const int symbolSide = qRound(retroFont11().pixelSize() * 1.35);
    const bool folder = index.data(ResultsModel::FolderRole).toBool();
    painter->setPen(shade);
    painter->setFont(symbolFont(symbolSide));
    painter->drawText(QRect(x, row.center().y() - 7, 16, 16), Qt::AlignCenter,
                      symbolText(folder ? QStringView(u"folder.fill") : QStringView(u"doc.fill")));
    x += 16 + 10;

    // The size block, exactly 136 wide at the right: the bar, then the size.
    const int blockLeft = row.right() - kItemPadding - kSizeBlock + 1;
    const int middle = row.center().y() + 1;
    const QRect track(blockLeft, middle - 4, kBarWidth, 8);
    painter->fillRect(track, retroSurface());
    const double fill = fillWidth(index.data(ResultsModel::SizeRole).toLongLong(),
                                  index.data(ResultsListModel::MaxSizeRole).toLongLong());
    painter->fillRect(QRectF(track.left(), track.top(), fill, 8), withOpacity(shade, 0.6));
    painter->setFont(retroFont11());
    painter->setPen(retroDim());
    const QRect sizeBox(track.right() + 1 + 8, row.top(), kSizeBlock - kBarWidth - 8, row.height());
    painter->drawText(sizeBox, Qt::AlignRight | Qt::AlignVCenter, index.data(ResultsModel::SizeTextRole).toString());

    const int textWidth = std::max(0, blockLeft - 8 - x);
    painter->setFont(retroFont12());
    const QFontMetrics nameMetrics = painter->fontMetrics();
    painter->setFont(retroFont10());
    const QFontMetrics pathMetrics = painter->fontMetrics();
    // Why the item was found, a third line under the path.
    const QString reason = showsReasons_ ? index.data(ResultsModel::ReasonRole).toString() : QString();
    const int reasonHeight = reason.isEmpty() ? 0 : 2 + pathMetrics.height();
    const int top = row.top() + (row.height() - nameMetrics.height() - 2 - pathMetrics.height() - reasonHeight) / 2;
    painter->setFont(retroFont12());
    painter->setPen(retroText());
    painter->drawText(QRect(x, top, textWidth, nameMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                      nameMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
    painter->setFont(retroFont10());
    painter->setPen(retroDim());
    painter->drawText(
        QRect(x, top + nameMetrics.height() + 2, textWidth, pathMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
        pathMetrics.elidedText(index.data(ResultsModel::PathTextRole).toString(), Qt::ElideMiddle, textWidth));
    if (!reason.isEmpty()) {
        painter->setPen(retroDim());
        painter->drawText(
            QRect(x, top + nameMetrics.height() + 4 + pathMetrics.height(), textWidth, pathMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
            pathMetrics.elidedText(reason, Qt::ElideRight, textWidth));
    }
}

bool FileRowView::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                              const QModelIndex &index) {
    const auto type = event->type();
    if (type == QEvent::KeyPress) {
        // Space ticks the focused row or section, as a click on its box does.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key != Qt::Key_Space && key != Qt::Key_Select) ||
            static_cast<QKeyEvent *>(event)->modifiers() & ~Qt::KeypadModifier)
            return false;
        toggleCheck(model, index);
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const bool section = index.data(ResultsListModel::SectionRole).toBool();
    const bool onBox = checkBoxRect(option.rect, section).contains(mouse->position().toPoint());
    if (!onBox && !section)
        return false; // a row's press selects it and may start a drag
    if (type != QEvent::MouseButtonRelease)
        return true;
    if (onBox) {
        toggleCheck(model, index);
    } else if (auto *list = qobject_cast<ResultsListModel *>(model)) {
        list->toggleExpanded(index);
    }
    return true;
}

} // namespace views
