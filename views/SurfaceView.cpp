#include "views/SurfaceView.h"

#include "shell/Theme.h"

#include <QPainter>

namespace views {

SurfaceView::SurfaceView(bool outlined, QWidget *parent) : QWidget(parent), outlined_(outlined) {
    connect(&shell::Theme::instance(), &shell::Theme::changed, this, qOverload<>(&QWidget::update));
}

void SurfaceView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), shell::retroSurface());
    if (outlined_) {
        painter.setPen(QPen(shell::retroBorder(), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace views
