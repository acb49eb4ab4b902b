#include "engine/AppIcon.h"

#include "engine/linux/IconLookup.h"
#include "engine/macos/BundleReader.h"

#include <QPainter>
#include <QPainterPath>

namespace engine {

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
        painter.drawLine(QPointF(26, 34), QPointF(38, 34));
        return image;
    }();
    return icon;
}

QImage appIconImage(const AppInfo &app, int side) {
    QImage image = app.linuxFacts ? IconLookup::read(app.linuxFacts->iconFiles, side).value_or(genericApplicationIcon())
                                  : bundleIconImage(app.path);
    if (image.width() == side && image.height() == side)
        return image;
    return image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace engine
