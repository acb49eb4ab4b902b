// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/BusyIndicatorView.h"

#include "style/Theme.h"

#include <QPainter>
#include <QTimer>

namespace views {

namespace {
constexpr int kSpokes = 12;
}

BusyIndicatorView::BusyIndicatorView(int side, QWidget *parent) : QWidget(parent), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("busyIndicator"));
    setFixedSize(side, side);
    timer_->setInterval(80);
    connect(timer_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % kSpokes;
        update();
    });
}

bool BusyIndicatorView::isSpinning() const {
    return timer_->isActive();
}

void BusyIndicatorView::showEvent(QShowEvent *event) {
    timer_->start();
    QWidget::showEvent(event);
}

void BusyIndicatorView::hideEvent(QHideEvent *event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void BusyIndicatorView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = qMin(width(), height()) / 2.0;
    QPen pen(style::retroText(), qMax(2.0, radius / 6), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < kSpokes; ++i) {
        // The newest spoke is darkest; the others fade behind it.
        const int age = (step_ - i + kSpokes) % kSpokes;
        pen.setColor(style::withOpacity(style::retroText(), 1.0 - age * 0.07));
        painter.setPen(pen);
        painter.save();
        painter.rotate(i * 360.0 / kSpokes);
        painter.drawLine(QPointF(0, -radius * 0.5), QPointF(0, -radius * 0.9));
        painter.restore();
    }
}

} // namespace views
