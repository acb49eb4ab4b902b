// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>

class QPainter;
class QRectF;
class QScrollBar;
class QWidget;

namespace style {

// The five adaptive greys. Every view names its colours through these.
enum class RetroColor { background, surface, dim, text, border };

// How far the greys are pulled apart: the look's own greys (the macOS
// layout's); readable ones, where every text is at least 4.5:1 against what
// it is drawn on in both appearances (WCAG 2 AA; the Linux layout's); or the
// high contrast a desktop asks for, in either layout.
enum class Contrast { standard, readable, high };

// The grey of `color` in the light or the dark appearance.
QColor retroColor(RetroColor color, bool dark, Contrast contrast = Contrast::standard);

// WCAG 2 relative luminance of an opaque colour, and the contrast ratio of
// two (1 to 21, the lighter's over the darker's).
double relativeLuminance(const QColor &color);
double contrastRatio(const QColor &a, const QColor &b);
// `over` drawn with its alpha on the opaque `base`.
QColor composite(const QColor &over, const QColor &base);

// The greys in the appearance now in force (see Theme::isDark).
QColor retroBackground();
QColor retroSurface();
QColor retroDim();
QColor retroText();
QColor retroBorder();
QColor color(RetroColor color);
// The main window's background: retroBackground's values.
QColor windowBackgroundColor();

// `color` with its alpha scaled to `opacity` (0..1).
QColor withOpacity(const QColor &color, qreal opacity);

// The monospaced system font at the nine sizes. Sizes are logical pixels, so
// the layout keeps the proportions it was designed with on any screen density.
QFont retroFont26();
QFont retroFont20();
QFont retroFont18();
QFont retroFont14();
QFont retroFont13();
QFont retroFont12();
QFont retroFont11();
QFont retroFont10();
QFont retroFont9();

// A whole palette of the greys for one appearance: what windows, menus and
// dialogs draw with.
QPalette retroPalette(bool dark, Contrast contrast = Contrast::standard);

// The keyboard focus mark: a 2-pixel solid outline, just inside `rect`, in
// `textColor` (the colour of the text it surrounds).
void drawFocusMark(QPainter &painter, const QRectF &rect, const QColor &textColor);

// The appearance in force for the whole process, and its change signal.
// Main thread only.
class Theme : public QObject {
    Q_OBJECT
public:
    static Theme &instance();
    bool isDark() const { return dark_; }
    Contrast contrast() const { return contrast_; }
    // Re-colours every widget given a colour through styleText and notifies.
    void setDark(bool dark);
    void setContrast(Contrast contrast);

signals:
    void changed();

private:
    Theme() = default;
    void restyle();
    bool dark_ = false;
    Contrast contrast_ = Contrast::standard;
};

// Gives `widget` a font and a text colour by name; the colour follows later
// changes of the appearance.
void styleText(QWidget *widget, RetroColor color, const QFont &font);
void styleText(QWidget *widget, RetroColor color);
// A slim vertical scroll bar in the window's greys, without arrows. Call
// again when the appearance changes.
void styleScrollBar(QScrollBar *bar);

} // namespace style
