// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ElidedLabel.h"

#include "views/AccessibleViews.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

namespace views {

// Draws one line of text, shortened to the smaller of the label's width and its maximum. The
// setters store their value and ask for a repaint; a new text or font also makes the layout ask
// for the size hints again. shownText() elides the full text on each call, so a resize needs no
// stored result to be refreshed.
ElidedLabel::ElidedLabel(style::RetroColor color, const QFont &font, int maximumTextWidth, QWidget *parent)
    : QWidget(parent), color_(color), maximumTextWidth_(maximumTextWidth) {
    installAccessibleViews();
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
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
    elideMode_ = mode;
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void ElidedLabel::setColor(style::RetroColor color) {
    color_ = color;
    update();
}

QString ElidedLabel::shownText() const {
    const int available = qMin(width(), maximumTextWidth_);
    return fontMetrics().elidedText(text_, elideMode_, available);
}

QSize ElidedLabel::sizeHint() const {
    // The extra pixel keeps the hint above the measured width, so text given its natural width is
    // not elided.
    const int natural = fontMetrics().horizontalAdvance(text_) + 1;
    return QSize(qMin(natural, maximumTextWidth_), fontMetrics().height());
}

QSize ElidedLabel::minimumSizeHint() const {
    // A zero width lets the layout squeeze the label, and eliding absorbs the loss.
    return QSize(0, fontMetrics().height());
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(style::color(color_));
    painter.setFont(font());
    QRect area = rect();
    // The text is at most maximumTextWidth wide, placed by the alignment.
    if (area.width() > maximumTextWidth_) {
        // In a label 300 wide with a maximum of 200, spare is 100: right-aligned text starts at
        // 100, centred text at 50, other text at 0.
        const int spare = area.width() - maximumTextWidth_;
        const int left = alignment_ & Qt::AlignRight ? spare : alignment_ & Qt::AlignHCenter ? spare / 2 : 0;
        area = QRect(area.left() + left, area.top(), maximumTextWidth_, area.height());
    }
    painter.drawText(area, int(alignment_), shownText());
}

void ElidedLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace views
