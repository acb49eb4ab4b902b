// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PanelTransition.h"

#include <QPainter>
#include <QStackedWidget>
#include <QVariantAnimation>

namespace views {

PanelTransition::PanelTransition(QStackedWidget *stack, QPixmap leaving, PanelMotion motion)
    : QWidget(stack), leaving_(std::move(leaving)), motion_(motion), animation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("panelTransition"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(stack->rect());
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(kDurationMs);
    // Close to a critically damped spring: fast start, no overshoot.
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        t_ = value.toReal();
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, &QObject::deleteLater);
}

void PanelTransition::start(QStackedWidget *stack, const QPixmap &leaving, PanelMotion motion) {
    for (auto *running : stack->findChildren<PanelTransition *>(QString(), Qt::FindDirectChildrenOnly))
        delete running;
    if (leaving.isNull())
        return;
    auto *transition = new PanelTransition(stack, leaving, motion);
    transition->raise();
    transition->show();
    transition->animation_->start();
}

void PanelTransition::paintEvent(QPaintEvent *) {
    // Drawn at 1 − t over the entering panel, the snapshot gives a cross-fade.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(1.0 - t_);
    if (motion_ == PanelMotion::scaleFade) {
        const qreal scale = 1.0 - 0.05 * t_;
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
    }
    painter.drawPixmap(0, 0, leaving_);
}

} // namespace views
