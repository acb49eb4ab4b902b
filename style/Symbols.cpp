// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/Symbols.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <array>

namespace style {

namespace {
// Names on the left are the design's; glyphs are Material Icons code points.
constexpr std::array<SymbolGlyph, 28> kTable = {{
    {"square.grid.2x3", 0xe5c3},               // apps
    {"arrow.clockwise", 0xe5d5},               // refresh
    {"magnifyingglass", 0xe8b6},               // search
    {"xmark.circle.fill", 0xe5c9},             // cancel
    {"chevron.right", 0xe5cc},                 // chevron_right
    {"nosign", 0xe14b},                        // block
    {"magnifyingglass.circle", 0xe8fa},        // youtube_searched_for
    {"magnifyingglass.circle.fill", 0xe8fa},   // youtube_searched_for
    {"trash.circle.fill", 0xe872},             // delete
    {"arrow.uturn.backward", 0xe166},          // undo
    {"checkmark", 0xe5ca},                     // check
    {"exclamationmark.triangle.fill", 0xe002}, // warning
    {"plus.square.dashed", 0xe146},            // add_box
    {"checkmark.square.fill", 0xe834},         // check_box
    {"square", 0xe835},                        // check_box_outline_blank
    {"gearshape", 0xe8b8},                     // settings
    {"trash", 0xe92e},                         // delete_outline
    {"trash.fill", 0xe872},                    // delete
    {"lock.shield.fill", 0xe32a},              // security
    {"minus.square.fill", 0xe909},             // indeterminate_check_box
    {"square.and.arrow.up", 0xe6b8},           // ios_share
    {"arrow.left", 0xe5c4},                    // arrow_back
    {"tray.full", 0xe156},                     // inbox
    {"chevron.down", 0xe5cf},                  // expand_more
    {"folder.fill", 0xe2c7},                   // folder
    {"doc.fill", 0xe24d},                      // insert_drive_file
    {"xmark", 0xe5cd},                         // close
    {"eye", 0xe8f4},                           // visibility
}};
} // namespace

std::span<const SymbolGlyph> symbolTable() {
    return kTable;
}

QString symbolText(QStringView name) {
    for (const auto &entry : kTable) {
        if (name == QLatin1String(entry.name))
            return QString(QChar(entry.codePoint));
    }
    return {};
}

QString symbolFontFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

int symbolSizeFor(const QFont &font) {
    return qRound(font.pixelSize() * 1.35);
}

QFont symbolFont(int pixelSize) {
    QFont font(symbolFontFamily());
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPixmap symbolPixmap(QStringView name, int pixelSize, const QColor &color, qreal devicePixelRatio) {
    const int device = qMax(1, qRound(pixelSize * devicePixelRatio));
    QPixmap pixmap(device, device);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    painter.setFont(symbolFont(pixelSize));
    painter.drawText(QRectF(0, 0, pixelSize, pixelSize), Qt::AlignCenter, symbolText(name));
    return pixmap;
}

QIcon symbolIcon(QStringView name, int pixelSize, const QColor &color) {
    QIcon icon;
    icon.addPixmap(symbolPixmap(name, pixelSize, color, 1.0));
    icon.addPixmap(symbolPixmap(name, pixelSize, color, 2.0));
    return icon;
}

} // namespace style
