// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringView>

#include <span>

namespace style {

// One symbol name of the design and the glyph of the embedded icon font
// (Material Icons) that draws it.
struct SymbolGlyph {
    const char *name;
    char16_t codePoint;
};

// The one mapping table from symbol names to glyphs.
std::span<const SymbolGlyph> symbolTable();

// The glyph of `name` as text in the symbol font; empty for a name the table
// does not hold.
QString symbolText(QStringView name);

// The embedded icon font at `pixelSize` (registered on first use).
QFont symbolFont(int pixelSize);
// The symbol size that sits beside text in `font`.
int symbolSizeFor(const QFont &font);
// The family the embedded font registered as; empty when it could not load.
QString symbolFontFamily();

// `name` drawn in `color`, `pixelSize` logical pixels square, sharp at `devicePixelRatio`.
QPixmap symbolPixmap(QStringView name, int pixelSize, const QColor &color, qreal devicePixelRatio = 1.0);
QIcon symbolIcon(QStringView name, int pixelSize, const QColor &color);

} // namespace style
