// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AppRowView.h"

#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/InstalledAppListModel.h"

#include <QPainter>

namespace views {

using namespace style;

namespace {
constexpr int kChevronSize = 12;

int textBlockHeight() {
    return QFontMetrics(retroFont13()).height() + 2 + QFontMetrics(retroFont10()).height();
}
} // namespace

QSize AppRowView::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const {
    // Asking for the icon itself would read every bundle's icon at once.
    const bool hasIcon = index.data(InstalledAppListModel::IconSpaceRole).toBool();
    const int content = qMax(textBlockHeight(), hasIcon ? InstalledAppListModel::kIconSize : 0);
    const bool last = index.data(InstalledAppListModel::LastRowRole).toBool();
    return QSize(200, content + 2 * kPaddingY + (last ? 0 : kSeparator));
}

void AppRowView::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const bool selected = index.data(InstalledAppListModel::SelectedRole).toBool();
    const bool last = index.data(InstalledAppListModel::LastRowRole).toBool();
    QRect row = option.rect;
    if (!last) {
        const QRect separator(row.left(), row.bottom(), row.width(), kSeparator);
        painter->fillRect(separator, withOpacity(retroBorder(), 0.4));
        row.setBottom(row.bottom() - kSeparator);
    }
    if (selected) {
        painter->fillRect(row, withOpacity(retroText(), 0.12));
        painter->setPen(QPen(withOpacity(retroText(), 0.4), 1));
        painter->drawRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    const QRect content = row.adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    int x = content.left();
    if (index.data(InstalledAppListModel::IconSpaceRole).toBool()) {
        // An icon still being read leaves its place empty, so nothing moves when it comes.
        const int side = InstalledAppListModel::kIconSize;
        const QVariant icon = index.data(InstalledAppListModel::IconRole);
        if (icon.isValid())
            painter->drawPixmap(QRect(x, content.center().y() - side / 2, side, side), icon.value<QPixmap>());
        x += side + kSpacing;
    }
    const int chevronLeft = content.right() - kChevronSize + 1;
    painter->setPen(selected ? retroText() : retroDim());
    painter->setFont(symbolFont(kChevronSize));
    painter->drawText(QRect(chevronLeft, content.top(), kChevronSize, content.height()), Qt::AlignCenter,
                      symbolText(u"chevron.right"));

    const int textWidth = qMax(0, chevronLeft - kSpacing - x);
    const QFontMetrics nameMetrics(retroFont13());
    const QFontMetrics detailMetrics(retroFont10());
    int y = content.center().y() - textBlockHeight() / 2;
    painter->setPen(retroText());
    painter->setFont(retroFont13());
    painter->drawText(
        QRect(x, y, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
        nameMetrics.elidedText(index.data(InstalledAppListModel::NameRole).toString(), Qt::ElideRight, textWidth));
    y += nameMetrics.height() + 2;
    QStringList details;
    if (const QVariant version = index.data(InstalledAppListModel::VersionRole); version.isValid())
        details << version.toString();
    if (const QString lastUsed = index.data(InstalledAppListModel::LastUsedRole).toString(); !lastUsed.isEmpty())
        details << lastUsed;
    painter->setPen(retroDim());
    painter->setFont(retroFont10());
    int dx = x;
    for (const QString &detail : details) {
        const int remaining = x + textWidth - dx;
        if (remaining <= 0)
            break;
        const QString shown = detailMetrics.elidedText(detail, Qt::ElideRight, remaining);
        painter->drawText(QRect(dx, y, remaining, detailMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, shown);
        dx += detailMetrics.horizontalAdvance(shown) + 6;
    }
    // The focus mark only for keyboard use: a click already shows its row.
    if (option.state & QStyle::State_HasFocus && option.widget && option.widget->property("keyboardFocus").toBool()) {
        drawFocusMark(*painter, QRectF(row).adjusted(2, 2, -2, -2), retroText());
    }
    painter->restore();
}

} // namespace views
