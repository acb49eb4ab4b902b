// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SearchField.h"

#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/RetroButton.h"
#include "views/SymbolView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>

namespace views {

using namespace style;

SearchField SearchField::addTo(QHBoxLayout *row, const QFont &font, const QString &placeholder) {
    row->addWidget(new SymbolView(QStringLiteral("magnifyingglass"), symbolSizeFor(font), RetroColor::text));
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->setFrame(false);
    edit->setFont(font);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette transparent = edit->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(transparent);
    styleText(edit, RetroColor::text);
    row->addWidget(edit, 1);
    auto *clear = new RetroButton(QString(), QStringLiteral("xmark.circle.fill"), RetroButton::Kind::plain,
                                  RetroButton::Size::regular, retroFont11());
    clear->setLabelColor(RetroColor::dim);
    clear->setAccessibleName(QCoreApplication::translate("SearchField", "Clear search"));
    // Out of the Tab chain: Tab goes from the text to the list it filters
    // (Return there opens the row, not a clear), and the text clears as any.
    clear->setFocusPolicy(Qt::NoFocus);
    row->addWidget(clear);
    return {edit, clear};
}

} // namespace views
