// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/Theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace style {

namespace {
const char *const kColorProperty = "retroColor";

struct Greys {
    double light;
    double dark;
};

Greys greys(RetroColor color, Contrast contrast) {
    // Readable: only dim moves, in the dark, where 0.37 on the surface was
    // 2.7:1; it stays well apart from text.
    if (contrast == Contrast::readable && color == RetroColor::dim)
        return {0.33, 0.62};
    if (contrast == Contrast::high) {
        switch (color) {
        case RetroColor::background:
            return {0.97, 0.0};
        case RetroColor::surface:
            return {1.0, 0.06};
        case RetroColor::dim:
            return {0.2, 0.8};
        case RetroColor::text:
            return {0.0, 1.0};
        case RetroColor::border:
            return {0.35, 0.7}; // outlines and rules 3:1 at least
        }
    }
    switch (color) {
    case RetroColor::background:
        return {0.95, 0.0};
    case RetroColor::surface:
        return {1.0, 0.1};
    case RetroColor::dim:
        return {0.33, 0.37}; // nearly the same in both: not mirrored
    case RetroColor::text:
        return {0.1, 0.93};
    case RetroColor::border:
        return {0.85, 0.18};
    }
    return {0.0, 0.0};
}

QFont monospaced(int size) {
    // Named families first, so the window looks the same on every desktop
    // (which font "monospace" means depends on what fonts are installed);
    // the system's fixed font where none of them is.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QStringList families{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                         QStringLiteral("Noto Sans Mono")};
    families.append(font.families());
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(size);
    font.setWeight(QFont::Normal);
    return font;
}

void applyColor(QWidget *widget, RetroColor which) {
    QPalette palette = widget->palette();
    const QColor c = color(which);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    widget->setPalette(palette);
}
} // namespace

QColor retroColor(RetroColor color, bool dark, Contrast contrast) {
    const Greys g = greys(color, contrast);
    return QColor::fromRgbF(float(dark ? g.dark : g.light), float(dark ? g.dark : g.light),
                            float(dark ? g.dark : g.light), 1.0f);
}

QColor color(RetroColor which) {
    return retroColor(which, Theme::instance().isDark(), Theme::instance().contrast());
}

double relativeLuminance(const QColor &color) {
    const auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor composite(const QColor &over, const QColor &base) {
    const float alpha = over.alphaF();
    const auto mix = [alpha](float top, float bottom) { return top * alpha + bottom * (1.0f - alpha); };
    return QColor::fromRgbF(mix(over.redF(), base.redF()), mix(over.greenF(), base.greenF()),
                            mix(over.blueF(), base.blueF()), 1.0f);
}

void drawFocusMark(QPainter &painter, const QRectF &rect, const QColor &textColor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(textColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen straddles its line: inset by one so both pixels fall inside.
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}
QColor retroBackground() {
    return color(RetroColor::background);
}
QColor retroSurface() {
    return color(RetroColor::surface);
}
QColor retroDim() {
    return color(RetroColor::dim);
}
QColor retroText() {
    return color(RetroColor::text);
}
QColor retroBorder() {
    return color(RetroColor::border);
}
QColor windowBackgroundColor() {
    return retroBackground();
}

QColor withOpacity(const QColor &color, qreal opacity) {
    QColor c = color;
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

QFont retroFont26() {
    static const QFont f = monospaced(26);
    return f;
}
QFont retroFont20() {
    static const QFont f = monospaced(20);
    return f;
}
QFont retroFont18() {
    static const QFont f = monospaced(18);
    return f;
}
QFont retroFont14() {
    static const QFont f = monospaced(14);
    return f;
}
QFont retroFont13() {
    static const QFont f = monospaced(13);
    return f;
}
QFont retroFont12() {
    static const QFont f = monospaced(12);
    return f;
}
QFont retroFont11() {
    static const QFont f = monospaced(11);
    return f;
}
QFont retroFont10() {
    static const QFont f = monospaced(10);
    return f;
}
QFont retroFont9() {
    static const QFont f = monospaced(9);
    return f;
}

QPalette retroPalette(bool dark, Contrast contrast) {
    const auto c = [dark, contrast](RetroColor which) { return retroColor(which, dark, contrast); };
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, c(RetroColor::background));
        p.setColor(group, QPalette::WindowText, c(RetroColor::text));
        p.setColor(group, QPalette::Base, c(RetroColor::surface));
        p.setColor(group, QPalette::AlternateBase, c(RetroColor::background));
        p.setColor(group, QPalette::Text, c(RetroColor::text));
        p.setColor(group, QPalette::Button, c(RetroColor::surface));
        p.setColor(group, QPalette::ButtonText, c(RetroColor::text));
        p.setColor(group, QPalette::BrightText, c(RetroColor::background));
        p.setColor(group, QPalette::Highlight, c(RetroColor::text));
        p.setColor(group, QPalette::HighlightedText, c(RetroColor::background));
        p.setColor(group, QPalette::PlaceholderText, c(RetroColor::dim));
        p.setColor(group, QPalette::ToolTipBase, c(RetroColor::surface));
        p.setColor(group, QPalette::ToolTipText, c(RetroColor::text));
        p.setColor(group, QPalette::Light, c(RetroColor::surface));
        p.setColor(group, QPalette::Midlight, c(RetroColor::border));
        p.setColor(group, QPalette::Mid, c(RetroColor::border));
        p.setColor(group, QPalette::Dark, c(RetroColor::dim));
        p.setColor(group, QPalette::Shadow, c(RetroColor::border));
        p.setColor(group, QPalette::Link, c(RetroColor::text));
        p.setColor(group, QPalette::LinkVisited, c(RetroColor::dim));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, c(RetroColor::background));
    p.setColor(QPalette::Disabled, QPalette::Base, c(RetroColor::surface));
    p.setColor(QPalette::Disabled, QPalette::Button, c(RetroColor::surface));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, c(RetroColor::dim));
    p.setColor(QPalette::Disabled, QPalette::Highlight, c(RetroColor::dim));
    // Styles that etch disabled text draw it twice, offset, in Light: keep that invisible.
    p.setColor(QPalette::Disabled, QPalette::Light, c(RetroColor::background));
    p.setColor(QPalette::Disabled, QPalette::Shadow, c(RetroColor::background));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, c(RetroColor::background));
    return p;
}

Theme &Theme::instance() {
    static Theme *theme = new Theme();
    return *theme;
}

void Theme::setDark(bool dark) {
    if (dark_ == dark)
        return;
    dark_ = dark;
    restyle();
}

void Theme::setContrast(Contrast contrast) {
    if (contrast_ == contrast)
        return;
    contrast_ = contrast;
    restyle();
}

void Theme::restyle() {
    for (QWidget *widget : QApplication::allWidgets()) {
        const QVariant which = widget->property(kColorProperty);
        if (which.isValid())
            applyColor(widget, RetroColor(which.toInt()));
    }
    emit changed();
}

void styleText(QWidget *widget, RetroColor color) {
    widget->setProperty(kColorProperty, int(color));
    applyColor(widget, color);
}

void styleText(QWidget *widget, RetroColor color, const QFont &font) {
    widget->setFont(font);
    styleText(widget, color);
}

void styleScrollBar(QScrollBar *bar) {
    bar->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 0; border: none; }"
                       "QScrollBar::handle:vertical { background: %1; min-height: 32px; margin: 1px 2px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(withOpacity(retroDim(), 0.5).name(QColor::HexArgb)));
}

} // namespace style
