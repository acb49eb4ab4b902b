// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStyledItemDelegate>

namespace views {

// Draws one row of the sidebar from the model's roles: the icon (44 pixels,
// when there is one), the name in capitals over the version and the last-used
// text, a chevron; the selected application's rows are tinted and outlined.
// A 1-pixel separator closes every row but the last.
class AppRowView : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int kPaddingX = 12;
    static constexpr int kPaddingY = 8;
    static constexpr int kSpacing = 12;
    static constexpr int kSeparator = 1;
};

} // namespace views
