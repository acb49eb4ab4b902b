// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace views {

void copyToClipboard(const QString &text) {
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

} // namespace views
