// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProxyStyle>

namespace style {

// The check box drawn from symbols: a filled checked square in retroText when
// on, an empty square in retroDim when off, 6 pixels before the label. Only
// the box reacts to a click; the label does not flip the value. Set it on a
// QCheckBox with setStyle(&RetroToggleStyle::shared()).
class RetroToggleStyle : public QProxyStyle {
    Q_OBJECT
public:
    static RetroToggleStyle &shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;

    // The symbol's side in pixels (the 14-pixel font's glyph box).
    static constexpr int kBoxSize = 18;
    static constexpr int kSpacing = 6;

private:
    RetroToggleStyle();
};

} // namespace style
