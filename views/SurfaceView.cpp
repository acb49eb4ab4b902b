// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SurfaceView.h"

#include "style/Theme.h"

#include <QPainter>

namespace views {

SurfaceView::SurfaceView(bool outlined, QWidget *parent) : QWidget(parent), outlined_(outlined) {
    connect(&style::Theme::instance(), &style::Theme::changed, this, qOverload<>(&QWidget::update));
}

void SurfaceView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), style::retroSurface());
    if (outlined_) {
        painter.setPen(QPen(style::retroBorder(), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace views
