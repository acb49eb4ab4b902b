// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AppIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace engine {

// Draws a grey rounded tile with a light "A" on it at the first call, then returns that same image
// to later callers.
QImage genericApplicationIcon() {
    static const QImage icon = [] {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(6, 6, 52, 52), 12, 12);
        painter.fillPath(frame, QColor(0x8e, 0x8e, 0x93));
        painter.setPen(QPen(QColor(0xf2, 0xf2, 0xf7), 4));
        painter.drawLine(QPointF(22, 42), QPointF(32, 20));
        painter.drawLine(QPointF(32, 20), QPointF(42, 42));
        // At y = 34 the two legs stand near x = 25.6 and 38.4, so a bar from 26 to 38 meets both.
        painter.drawLine(QPointF(26, 34), QPointF(38, 34));
        return image;
    }();
    return icon;
}

} // namespace engine
