#include "views/ElidedLabel.h"

#include <QPainter>

namespace views {

ElidedLabel::ElidedLabel(style::RetroColor color, const QFont &font, int maximumTextWidth, QWidget *parent)
    : QWidget(parent), color_(color), maximumTextWidth_(maximumTextWidth) {
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&style::Theme::instance(), &style::Theme::changed, this, qOverload<>(&QWidget::update));
}

void ElidedLabel::setText(const QString &text) {
    if (text_ == text)
        return;
    text_ = text;
    setToolTip(text);
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const {
    const int available = qMin(width(), maximumTextWidth_);
    return fontMetrics().elidedText(text_, Qt::ElideMiddle, available);
}

QSize ElidedLabel::sizeHint() const {
    const int natural = fontMetrics().horizontalAdvance(text_) + 1;
    return QSize(qMin(natural, maximumTextWidth_), fontMetrics().height());
}

QSize ElidedLabel::minimumSizeHint() const { return QSize(0, fontMetrics().height()); }

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(style::color(color_));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, shownText());
}

} // namespace views
