// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SheetSize.h"

#include <QLayout>
#include <QWidget>

namespace views {

void fitToWidth(QWidget &sheet, int width) {
    QLayout *layout = sheet.layout();
    if (!layout) {
        sheet.setFixedWidth(width);
        return;
    }
    layout->activate();
    const int height =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    sheet.setFixedSize(width, height);
}

} // namespace views
