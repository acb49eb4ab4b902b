// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KeyboardContextMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace shell {

KeyboardContextMenu::KeyboardContextMenu(QObject *parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

KeyboardContextMenu::~KeyboardContextMenu() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void KeyboardContextMenu::open(QWidget *widget) {
    // Where the widget's own keyboard place is (a list's current row, a
    // field's cursor), else its middle.
    QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (at.isNull() || !widget->rect().contains(at))
        at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

bool KeyboardContextMenu::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        QWidget *focus = QApplication::focusWidget();
        // Once, where the key lands first; an open menu keeps its own keys.
        if ((shiftF10 || menuKey) && focus && watched == focus && !QApplication::activePopupWidget()) {
            open(focus);
            return true;
        }
    }
    // The platform's own event for the Menu key: already answered above.
    if (event->type() == QEvent::ContextMenu && event->spontaneous() &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
    return false;
}

} // namespace shell
