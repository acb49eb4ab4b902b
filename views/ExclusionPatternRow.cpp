// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExclusionPatternRow.h"

#include "style/Theme.h"
#include "views/RetroButton.h"
#include "views/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>

namespace views {

using namespace style;

ExclusionPatternRow::ExclusionPatternRow(const QString &pattern, std::function<void(const QString &)> onRemove,
                                         QWidget *parent)
    : QWidget(parent), pattern_(pattern) {
    setObjectName(QStringLiteral("patternRow"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(8);
    auto *symbol = new SymbolView(QStringLiteral("nosign"), 15, RetroColor::dim);
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    auto *text = new QLabel(pattern);
    text->setObjectName(QStringLiteral("patternText"));
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styleText(text, RetroColor::text, retroFont11());
    layout->addWidget(text, 1, Qt::AlignVCenter);
    auto *remove = new RetroButton(QString(), QStringLiteral("trash"), RetroButton::Kind::plain,
                                   RetroButton::Size::small, retroFont11());
    remove->setObjectName(QStringLiteral("removePattern"));
    remove->setLabelColor(RetroColor::text);
    remove->setToolTip(tr("Remove %1").arg(pattern));
    remove->setAccessibleName(tr("Remove %1").arg(pattern));
    layout->addWidget(remove, 0, Qt::AlignVCenter);
    connect(remove, &QAbstractButton::clicked, this, [this, onRemove = std::move(onRemove)] { onRemove(pattern_); });
}

} // namespace views
