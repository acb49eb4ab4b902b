// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SearchField.h"

#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/RetroButton.h"
#include "views/SymbolView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

namespace views {

using namespace style;

namespace {
// A placeholder too long for the field ends in "…" (Qt shortens it): the
// whole of it is then the field's tool tip.
class PlaceholderTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange || event->type() == QEvent::Polish) {
            auto *edit = static_cast<QLineEdit *>(watched);
            // The text's room: the field less Qt's own side margins.
            const int room =
                edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
            const bool cut = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) > room;
            edit->setToolTip(cut ? edit->placeholderText() : QString());
        }
        return false;
    }
};
} // namespace

SearchField SearchField::addTo(QHBoxLayout *row, const QFont &font, const QString &placeholder) {
    row->addWidget(new SymbolView(QStringLiteral("magnifyingglass"), symbolSizeFor(font), RetroColor::text));
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    edit->installEventFilter(new PlaceholderTip(edit));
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
