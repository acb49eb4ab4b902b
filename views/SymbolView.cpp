#include "views/SymbolView.h"

#include "shell/Symbols.h"

#include <QPainter>

namespace views {

SymbolView::SymbolView(const QString &symbol, int symbolSize, shell::RetroColor color, QWidget *parent)
    : SymbolView(symbol, symbolSize, color, symbolSize, shell::RetroColor::text, 0, parent) {}

SymbolView::SymbolView(const QString &symbol, int symbolSize, shell::RetroColor color, int side,
                       shell::RetroColor fill, qreal fillOpacity, QWidget *parent)
    : QWidget(parent), symbol_(symbol), symbolSize_(symbolSize), color_(color), side_(side), fill_(fill),
      fillOpacity_(fillOpacity) {
    setFixedSize(side, side);
    connect(&shell::Theme::instance(), &shell::Theme::changed, this, qOverload<>(&QWidget::update));
}

void SymbolView::setSymbol(const QString &symbol) {
    if (symbol_ == symbol)
        return;
    symbol_ = symbol;
    update();
}

void SymbolView::setColor(shell::RetroColor color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void SymbolView::setFill(shell::RetroColor fill, qreal opacity) {
    fill_ = fill;
    fillOpacity_ = opacity;
    update();
}

void SymbolView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (fillOpacity_ > 0)
        painter.fillRect(rect(), shell::withOpacity(shell::color(fill_), fillOpacity_));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(shell::color(color_));
    painter.setFont(shell::symbolFont(symbolSize_));
    painter.drawText(rect(), Qt::AlignCenter, shell::symbolText(symbol_));
}

} // namespace views
