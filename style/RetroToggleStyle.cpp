// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/RetroToggleStyle.h"

#include "style/Symbols.h"
#include "style/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace style {

RetroToggleStyle::RetroToggleStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setParent(qApp);
}

RetroToggleStyle &RetroToggleStyle::shared() {
    static RetroToggleStyle *style = new RetroToggleStyle();
    return *style;
}

void RetroToggleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const {
    if (element == PE_FrameFocusRect) {
        // The window's focus mark around the box, not the style's own.
        drawFocusMark(*painter, QRectF(option->rect).adjusted(-2, -2, 2, 2), retroText());
        return;
    }
    if (element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool on = option->state & State_On;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(on ? retroText() : retroDim());
    painter->setFont(symbolFont(kBoxSize));
    painter->drawText(option->rect, Qt::AlignCenter,
                      symbolText(on ? QStringView(u"checkmark.square.fill") : QStringView(u"square")));
    painter->restore();
}

int RetroToggleStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kBoxSize;
    case PM_CheckBoxLabelSpacing:
        return kSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect RetroToggleStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const {
    // The label is shown, not clicked: a press counts only on the box.
    if (element == SE_CheckBoxClickRect)
        return QProxyStyle::subElementRect(SE_CheckBoxIndicator, option, widget);
    if (element == SE_CheckBoxFocusRect)
        return QProxyStyle::subElementRect(SE_CheckBoxIndicator, option, widget);
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace style
