// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

class QWidget;

namespace shell {

// Shift+F10 and the Menu key open the focused widget's context menu, at its
// current item, on every platform plugin (some send a context-menu event for
// the Menu key, some do not, none for Shift+F10). Installed on the
// application; main thread only.
class KeyboardContextMenu : public QObject {
    Q_OBJECT
public:
    explicit KeyboardContextMenu(QObject *parent = nullptr);
    ~KeyboardContextMenu() override;

    // Sends `widget` the context-menu event a key asks for.
    static void open(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace shell
