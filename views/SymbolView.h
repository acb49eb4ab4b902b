// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "style/Theme.h"

#include <QWidget>

namespace views {

// A symbol glyph in one of the theme's colours, optionally on a square badge
// filled with a theme colour at some opacity.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    // A bare symbol `symbolSize` pixels square.
    SymbolView(const QString &symbol, int symbolSize, style::RetroColor color, QWidget *parent = nullptr);
    // A badge `side` pixels square.
    SymbolView(const QString &symbol, int symbolSize, style::RetroColor color, int side, style::RetroColor fill,
               qreal fillOpacity, QWidget *parent = nullptr);

    QString symbol() const { return symbol_; }
    void setSymbol(const QString &symbol);
    style::RetroColor color() const { return color_; }
    void setColor(style::RetroColor color);
    void setFill(style::RetroColor fill, qreal opacity);
    style::RetroColor fill() const { return fill_; }
    qreal fillOpacity() const { return fillOpacity_; }

    QSize sizeHint() const override { return QSize(side_, side_); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbol_;
    int symbolSize_;
    style::RetroColor color_;
    int side_;
    style::RetroColor fill_ = style::RetroColor::text;
    qreal fillOpacity_ = 0;
};

} // namespace views
