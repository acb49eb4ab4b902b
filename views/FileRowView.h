// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"

#include <QStyledItemDelegate>

#include <cstdint>

namespace views {

// Paints the rows of a results list (ResultsListModel): a found item's row
// (check box, symbol, name, middle-truncated path, size bar, size) and a
// category's header (tri-state check box, swatch, name, count, size,
// chevron). A click on a check box ticks; a click elsewhere on a header opens
// or closes its section. Every row is kRowHeight high, or kReasonRowHeight
// when an item's row also says why it was found.
class FileRowView : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FileRowView(QObject *parent = nullptr, bool showsReasons = false);

    static constexpr int kRowHeight = 44;
    static constexpr int kReasonRowHeight = 58;
    static constexpr int kBarWidth = 56;

    // The category's shade: retroText at this opacity.
    static qreal categoryOpacity(engine::FileCategory category);
    static QColor categoryShade(engine::FileCategory category);
    // The width of an item's size bar fill: its share of the largest item,
    // at least 1 (also when the largest is 0).
    static double fillWidth(std::int64_t size, std::int64_t maxSize);
    // Where a row's check box is drawn and clicked, inside the row's rectangle.
    static QRect checkBoxRect(const QRect &row, bool section);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintSection(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintItem(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    bool showsReasons_;
};

} // namespace views
