// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RetroButton.h"

#include "style/Symbols.h"

#include <QEnterEvent>
#include <QPainter>

namespace views {

using namespace style;

namespace {
// Draws a flat push button with an optional symbol before its title, and works out its size from
// the font, the kind and the size class. labelWidth() is the shared measure: the size hints add
// padding to it, titleWidth() takes the symbol out of it, and painting centres the label by it.
// Setters that change the measure call updateGeometry() so that the layout asks again. The tooltip
// stands in for a title that is cut off or hidden, and tipIsElidedTitle_ remembers whether
// syncElidedTip() put it there.
constexpr int kSymbolGap = 6;
// Padding of one side; the size hints add it twice.
int horizontalPadding(RetroButton::Kind kind, RetroButton::Size size) {
    if (kind == RetroButton::Kind::plain)
        return 0;
    return size == RetroButton::Size::small ? 8 : size == RetroButton::Size::regular ? 12 : 16;
}
} // namespace

RetroButton::RetroButton(const QString &title, const QString &symbol, Kind kind, Size size, const QFont &font,
                         QWidget *parent)
    : QAbstractButton(parent), symbol_(symbol), kind_(kind), size_(size) {
    setText(title);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Colours are read at each paint, so a repaint is enough to follow a theme change.
    connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void RetroButton::setLabelColor(RetroColor color) {
    labelColor_ = color;
    update();
}

// The cap covers symbol, gap and title together, without the padding; zero or less means no cap.
void RetroButton::setMaximumLabelWidth(int width) {
    maximumLabelWidth_ = width;
    updateGeometry();
    syncElidedTip();
}

void RetroButton::setLabelPadding(int vertical) {
    labelPadding_ = vertical;
    updateGeometry();
}

void RetroButton::setSymbolOnly(bool symbolOnly) {
    if (symbolOnly_ == symbolOnly)
        return;
    // Taken before the flag changes, since the branches below compare the old mode with the new
    // one.
    const bool hadTip = isSymbolOnly();
    symbolOnly_ = symbolOnly;
    if (isSymbolOnly())
        tipIsElidedTitle_ = false; // the tip is the symbol's now
    if (isSymbolOnly() && toolTip().isEmpty())
        setToolTip(text());
    else if (hadTip && !isSymbolOnly() && toolTip() == text())
        setToolTip(QString());
    updateGeometry();
    update();
}

// Needs a font sized in pixels, as pixelSize() is -1 for one sized in points. A 12 pixel font
// gives 16.
int RetroButton::symbolSize() const {
    // A symbol reads as tall as the text beside it when its box is a third larger.
    return symbol_.isEmpty() ? 0 : qRound(font().pixelSize() * 1.35);
}

int RetroButton::controlHeight() const {
    const int label = qMax(fontMetrics().height(), symbolSize()) + 2 * labelPadding_;
    if (kind_ == Kind::plain)
        return label;
    const int minimum = size_ == Size::small ? 22 : size_ == Size::regular ? 26 : 32;
    // With a text height of 14, a symbol of 16 and no label padding, a small button gets max(22,
    // 24) = 24 and a regular one max(26, 24) = 26.
    return qMax(minimum, label + 8);
}

int RetroButton::labelWidth(const QString &title) const {
    int width = fontMetrics().horizontalAdvance(title);
    if (!symbol_.isEmpty())
        width += symbolSize() + (title.isEmpty() ? 0 : kSymbolGap);
    if (maximumLabelWidth_ > 0)
        width = qMin(width, maximumLabelWidth_);
    return width;
}

// A label capped at 60 with a symbol of 16 leaves 60 - 16 - 6 = 38 for the title.
int RetroButton::titleWidth() const {
    const int label = labelWidth();
    return symbol_.isEmpty() ? label : label - symbolSize() - kSymbolGap;
}

bool RetroButton::isTitleElided() const {
    return !isSymbolOnly() && !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > titleWidth() + 1;
}

void RetroButton::syncElidedTip() {
    // The symbol-only tip and one set by the owner stay as they are.
    if (isSymbolOnly())
        return;
    if (isTitleElided()) {
        // An empty tip is free to take; a filled one is replaced only if it was set here and the
        // title has changed since.
        if (toolTip().isEmpty() || (tipIsElidedTitle_ && toolTip() != text())) {
            setToolTip(text());
            tipIsElidedTitle_ = true;
        }
    } else if (tipIsElidedTitle_) {
        setToolTip(QString());
        tipIsElidedTitle_ = false;
    }
}

QSize RetroButton::titledSizeHint() const {
    return QSize(labelWidth(text()) + 2 * horizontalPadding(kind_, size_), controlHeight());
}

// Measures an empty title, so no gap is counted; without a symbol the title's width is used
// instead. Like titledSizeHint(), it doesn't depend on the current mode.
QSize RetroButton::symbolOnlySizeHint() const {
    return QSize(labelWidth(symbol_.isEmpty() ? text() : QString()) + 2 * horizontalPadding(kind_, size_),
                 controlHeight());
}

QSize RetroButton::sizeHint() const {
    return QSize(labelWidth() + 2 * horizontalPadding(kind_, size_), controlHeight());
}

void RetroButton::enterEvent(QEnterEvent *event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void RetroButton::leaveEvent(QEvent *event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void RetroButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The order matters: disabled wins over pressed, and pressed over hovered.
    if (!isEnabled())
        painter.setOpacity(0.4);
    else if (isDown())
        painter.setOpacity(0.7);
    else if (hovered_)
        painter.setOpacity(0.85);

    // The chosen label colour shows only on the plain kind; the other two replace it below.
    QColor label = color(labelColor_);
    // Half a pixel inwards, so the one pixel border falls on whole pixels and isn't blurred by
    // antialiasing.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind_) {
    case Kind::filled:
        painter.fillRect(rect(), retroText());
        label = retroBackground();
        break;
    case Kind::bordered:
        painter.fillRect(rect(), withOpacity(retroText(), 0.08));
        painter.setPen(QPen(withOpacity(retroText(), 0.5), 1));
        painter.drawRect(frame);
        label = retroText();
        break;
    case Kind::plain:
        break;
    }
    if (hasFocus()) {
        drawFocusMark(painter, QRectF(rect()).adjusted(2, 2, -2, -2), label);
    }

    // A new title arrives with a repaint: its tip follows here.
    syncElidedTip();
    const int width = labelWidth();
    qreal x = (this->width() - width) / 2.0;
    const qreal mid = height() / 2.0;
    painter.setPen(label);
    if (!symbol_.isEmpty()) {
        const int side = symbolSize();
        painter.setFont(symbolFont(side));
        painter.drawText(QRectF(x, mid - side / 2.0, side, side), Qt::AlignCenter, symbolText(symbol_));
        x += side + kSymbolGap;
    }
    painter.setFont(font());
    const qreal textWidth = width - (x - (this->width() - width) / 2.0);
    // The extra pixel matches the tolerance in isTitleElided(), so tip and drawn text agree on
    // what is cut off.
    const QString shown = fontMetrics().elidedText(shownTitle(), Qt::ElideRight, int(textWidth) + 1);
    painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

} // namespace views
