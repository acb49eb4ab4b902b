// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>

class QScrollBar;
class QWidget;

namespace style {

// The five adaptive greys. Every view names its colours through these.
enum class RetroColor { background, surface, dim, text, border };

// The grey of `color` in the light or the dark appearance.
QColor retroColor(RetroColor color, bool dark);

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
QPalette retroPalette(bool dark);

// The appearance in force for the whole process, and its change signal.
// Main thread only.
class Theme : public QObject {
    Q_OBJECT
public:
    static Theme &instance();
    bool isDark() const { return dark_; }
    // Re-colours every widget given a colour through styleText and notifies.
    void setDark(bool dark);

signals:
    void changed();

private:
    Theme() = default;
    bool dark_ = false;
};

// Gives `widget` a font and a text colour by name; the colour follows later
// changes of the appearance.
void styleText(QWidget *widget, RetroColor color, const QFont &font);
void styleText(QWidget *widget, RetroColor color);
// A slim vertical scroll bar in the window's greys, without arrows. Call
// again when the appearance changes.
void styleScrollBar(QScrollBar *bar);

} // namespace style
