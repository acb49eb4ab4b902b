// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SymbolView.h"

#include "style/Symbols.h"

#include <QPainter>

namespace views {

SymbolView::SymbolView(const QString &symbol, int symbolSize, style::RetroColor color, QWidget *parent)
    : SymbolView(symbol, symbolSize, color, symbolSize, style::RetroColor::text, 0, parent) {}

SymbolView::SymbolView(const QString &symbol, int symbolSize, style::RetroColor color, int side, style::RetroColor fill,
                       qreal fillOpacity, QWidget *parent)
    : QWidget(parent), symbol_(symbol), symbolSize_(symbolSize), color_(color), side_(side), fill_(fill),
      fillOpacity_(fillOpacity) {
    setFixedSize(side, side);
    connect(&style::Theme::instance(), &style::Theme::changed, this, qOverload<>(&QWidget::update));
}

void SymbolView::setSymbol(const QString &symbol) {
    if (symbol_ == symbol)
        return;
    symbol_ = symbol;
    update();
}

void SymbolView::setColor(style::RetroColor color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void SymbolView::setFill(style::RetroColor fill, qreal opacity) {
    fill_ = fill;
    fillOpacity_ = opacity;
    update();
}

void SymbolView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (fillOpacity_ > 0)
        painter.fillRect(rect(), style::withOpacity(style::color(fill_), fillOpacity_));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(style::color(color_));
    painter.setFont(style::symbolFont(symbolSize_));
    painter.drawText(rect(), Qt::AlignCenter, style::symbolText(symbol_));
}

} // namespace views
