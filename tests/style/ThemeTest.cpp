// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/Theme.h"
#include "style/RetroToggleStyle.h"
#include "style/Symbols.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTest>

using style::RetroColor;

TEST(ThemeTest, FiveGreysInBothAppearances) {
    struct Grey {
        RetroColor color;
        double light;
        double dark;
    };
    const Grey greys[] = {{RetroColor::background, 0.95, 0.0},
                          {RetroColor::surface, 1.0, 0.1},
                          {RetroColor::dim, 0.33, 0.37},
                          {RetroColor::text, 0.1, 0.93},
                          {RetroColor::border, 0.85, 0.18}};
    for (const auto &g : greys) {
        for (const bool dark : {false, true}) {
            const QColor c = style::retroColor(g.color, dark);
            const double value = dark ? g.dark : g.light;
            EXPECT_NEAR(c.redF(), value, 1.0 / 255) << int(g.color) << dark;
            EXPECT_EQ(c.red(), c.green());
            EXPECT_EQ(c.green(), c.blue());
            EXPECT_EQ(c.alpha(), 255);
        }
    }
    // Dim is a dark grey in both appearances; text is mirrored.
    EXPECT_LT(style::retroColor(RetroColor::dim, true).redF(), 0.5);
    EXPECT_GT(style::retroColor(RetroColor::text, true).redF(), 0.5);
    EXPECT_EQ(style::windowBackgroundColor(), style::retroBackground());
}

TEST(ThemeTest, NineMonospacedFontsAtTheirSizes) {
    const std::vector<std::pair<QFont, int>> fonts = {
        {style::retroFont26(), 26}, {style::retroFont20(), 20}, {style::retroFont18(), 18},
        {style::retroFont14(), 14}, {style::retroFont13(), 13}, {style::retroFont12(), 12},
        {style::retroFont11(), 11}, {style::retroFont10(), 10}, {style::retroFont9(), 9}};
    for (const auto &[font, size] : fonts) {
        EXPECT_EQ(font.pixelSize(), size);
        // What the user sees: every glyph as wide as the next (a font may
        // draw so without saying it is fixed-pitch, as Noto Sans Mono does).
        const QFontMetricsF metrics(font);
        const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
        for (const QChar glyph : QStringLiteral("iWm.1 _MlAZ%"))
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(glyph), advance)
                << QFontInfo(font).family().toStdString() << " '" << QString(glyph).toStdString() << "' at " << size;
        EXPECT_EQ(font.weight(), QFont::Normal);
    }
}

TEST(SymbolsTest, EveryNameDrawsAGlyphOfTheEmbeddedFont) {
    ASSERT_FALSE(style::symbolFontFamily().isEmpty());
    const QRawFont raw = QRawFont::fromFont(style::symbolFont(24));
    ASSERT_TRUE(raw.isValid());
    for (const auto &entry : style::symbolTable()) {
        EXPECT_TRUE(raw.supportsCharacter(QChar(entry.codePoint))) << entry.name;
        EXPECT_EQ(style::symbolText(QString::fromLatin1(entry.name)), QString(QChar(entry.codePoint)));
    }
    EXPECT_TRUE(style::symbolText(u"no.such.symbol").isEmpty());
    const QPixmap pixmap = style::symbolPixmap(u"checkmark", 16, Qt::black, 2.0);
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(16, 16));
    const QImage image = pixmap.toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    EXPECT_GT(inked, 10);
}

TEST(RetroToggleStyleTest, OnlyTheBoxFlipsTheValue) {
    QCheckBox toggle(QStringLiteral("A LABEL LONG ENOUGH TO CLICK ON"));
    toggle.setStyle(&style::RetroToggleStyle::shared());
    toggle.resize(toggle.sizeHint());
    toggle.show();
    QStyleOptionButton option;
    option.initFrom(&toggle);
    const QRect box = toggle.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &toggle);
    EXPECT_EQ(box.size(), QSize(style::RetroToggleStyle::kBoxSize, style::RetroToggleStyle::kBoxSize));

    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.width() - 10, toggle.height() / 2));
    EXPECT_FALSE(toggle.isChecked());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, box.center());
    EXPECT_TRUE(toggle.isChecked());
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(toggle.isChecked());
    toggle.grab(); // draws both states without a platform check box
}
