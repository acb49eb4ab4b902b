// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/Theme.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using style::Contrast;
using style::RetroColor;

namespace {
// A ground as the views paint it: a grey, optionally tinted with the text
// colour at an opacity (hovered and selected rows, bordered buttons, segments).
struct Ground {
    RetroColor base;
    // Opacity from 0 to 1 of the text colour laid over the base; rows that leave it out get the
    // plain grey.
    double textTint = 0.0;
};

// Gives the opaque colour that ends up on screen, since a contrast ratio needs two solid colours.
// For {background, 0.12} that is 12% of the text colour over 88% of the background, both taken
// from the same appearance and contrast.
QColor resolve(const Ground &ground, bool dark, Contrast contrast) {
    const QColor base = style::retroColor(ground.base, dark, contrast);
    if (ground.textTint == 0.0)
        return base;
    return style::composite(style::withOpacity(style::retroColor(RetroColor::text, dark, contrast), ground.textTint),
                            base);
}

// Anything but readable is called "high", which holds because the loops below pass just these two.
const char *name(Contrast contrast) {
    return contrast == Contrast::readable ? "readable" : "high";
}
} // namespace

// The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black on white gives
// 1.05 / 0.05 = 21, and a colour on itself gives 1, the lowest value possible.
TEST(ContrastTest, TheLuminanceFormulaGivesTheKnownRatios) {
    EXPECT_NEAR(style::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(style::contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // #777 on white, the usual example of a grey just short of AA.
    EXPECT_NEAR(style::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // The dark grey that prompted this: #5E5E5E on #1A1A1A.
    EXPECT_NEAR(style::contrastRatio(QColor(0x5e, 0x5e, 0x5e), QColor(0x1a, 0x1a, 0x1a)), 2.68, 0.01);
    // Half of white's 255 over black is 127.5; the channel has to come out as 128, not 127.
    EXPECT_EQ(style::composite(style::withOpacity(Qt::white, 0.5), Qt::black).red(), 128);
}

// Every colour text is drawn in, on every ground it is drawn on, in both
// appearances of the readable greys (the Linux layout's) and of high contrast
// (either layout's when the desktop asks): at least 4.5:1, WCAG 2 AA.
TEST(ContrastTest, EveryTextColourPairIsReadable) {
    // The description appears only in failure messages. A new way of drawing text needs its own
    // row here, with the same opacity as the view uses, or its contrast goes unchecked.
    const struct {
        const char *what;
        RetroColor text;
        Ground ground;
    } pairs[] = {
        {"labels, menus", RetroColor::text, {RetroColor::background}},
        {"cards, fields, tooltips", RetroColor::text, {RetroColor::surface}},
        {"captions, sizes, paths", RetroColor::dim, {RetroColor::background}},
        {"captions on cards, placeholders", RetroColor::dim, {RetroColor::surface}},
        {"filled buttons, checked segments, highlighted menu items", RetroColor::background, {RetroColor::text}},
        {"hovered result row", RetroColor::text, {RetroColor::background, 0.06}},
        {"hovered result row's path", RetroColor::dim, {RetroColor::background, 0.06}},
        {"selected result row", RetroColor::text, {RetroColor::background, 0.09}},
        {"selected result row's path", RetroColor::dim, {RetroColor::background, 0.09}},
        {"chosen app row", RetroColor::text, {RetroColor::background, 0.12}},
        {"chosen app row's details", RetroColor::dim, {RetroColor::background, 0.12}},
        {"bordered button", RetroColor::text, {RetroColor::background, 0.08}},
        {"bordered button on a card", RetroColor::text, {RetroColor::surface, 0.08}},
        {"unchecked segment", RetroColor::text, {RetroColor::background, 0.05}},
        {"section count on its badge", RetroColor::dim, {RetroColor::surface}},
    };
    // The standard greys are left out on purpose: the 4.5 limit is asserted for these two
    // contrasts only.
    for (const Contrast contrast : {Contrast::readable, Contrast::high}) {
        for (const bool dark : {false, true}) {
            for (const auto &p : pairs) {
                const QColor text = style::retroColor(p.text, dark, contrast);
                // The ground's tint comes from the text role even when the text drawn on it is
                // dim. The path in a hovered row is therefore dim on a background tinted 6% with
                // the full text colour, which is a harder case than dim on the bare background.
                const double ratio = style::contrastRatio(text, resolve(p.ground, dark, contrast));
                EXPECT_GE(ratio, 4.5) << p.what << ", " << name(contrast) << (dark ? ", dark" : ", light");
                // High contrast is held to 7:1 as well, the AAA level for normal text. Both checks
                // are EXPECT, so one failing pair does not hide the rest of the table.
                if (contrast == Contrast::high)
                    EXPECT_GE(ratio, 7.0) << p.what << ", high" << (dark ? ", dark" : ", light");
            }
        }
    }
}

// Checks the colours that stock Qt widgets take from the palette, which the table of painted pairs
// above does not reach. Only the Active group is read, so disabled and inactive colours are not
// covered.
TEST(ContrastTest, ThePaletteRolesOfEveryWindowAreReadable) {
    const struct {
        // A ground is any role that text is laid on, not only a background role: BrightText is
        // measured against WindowText, the pairing for inverted areas.
        QPalette::ColorRole text, ground;
    } roles[] = {
        {QPalette::WindowText, QPalette::Window},     {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},     {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::PlaceholderText, QPalette::Base},  {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::BrightText, QPalette::WindowText}, {QPalette::Link, QPalette::Window},
    };
    for (const Contrast contrast : {Contrast::readable, Contrast::high}) {
        for (const bool dark : {false, true}) {
            const QPalette palette = style::retroPalette(dark, contrast);
            for (const auto &r : roles) {
                // The roles are printed as their enum numbers; look them up in QPalette::ColorRole
                // when a pair fails.
                EXPECT_GE(style::contrastRatio(palette.color(QPalette::Active, r.text),
                                               palette.color(QPalette::Active, r.ground)),
                          4.5)
                    << int(r.text) << " on " << int(r.ground) << ", " << name(contrast)
                    << (dark ? ", dark" : ", light");
            }
        }
    }
}

TEST(ContrastTest, HighContrastRaisesBothLayoutsAndReadableKeepsTheLightGreys) {
    for (const bool dark : {false, true}) {
        for (const Contrast from : {Contrast::standard, Contrast::readable}) {
            // Measures dim on surface as the yardstick for a whole contrast level. The appearance
            // is captured, so one call differs from the next only in the contrast.
            const auto ratio = [dark](Contrast contrast) {
                return style::contrastRatio(style::retroColor(RetroColor::dim, dark, contrast),
                                            style::retroColor(RetroColor::surface, dark, contrast));
            };
            // Strictly greater: a high contrast that merely equals the level it replaces fails.
            EXPECT_GT(ratio(Contrast::high), ratio(from)) << dark;
        }
    }
    // The light appearance was readable already: only the dark dim moves.
    for (const RetroColor c :
         {RetroColor::background, RetroColor::surface, RetroColor::dim, RetroColor::text, RetroColor::border}) {
        // The light greys must match for all five roles, dim included.
        EXPECT_EQ(style::retroColor(c, false, Contrast::readable), style::retroColor(c, false)) << int(c);
        // In dark, dim is skipped because it is the one grey meant to differ; the other four must
        // stay equal, so a change to them for the readable level fails here.
        if (c != RetroColor::dim)
            EXPECT_EQ(style::retroColor(c, true, Contrast::readable), style::retroColor(c, true)) << int(c);
    }
}

TEST(ContrastTest, TheFocusMarkIsATwoPixelSolidOutlineInTheTextColour) {
    const QColor ground = style::retroColor(RetroColor::surface, true, Contrast::readable);
    const QColor text = style::retroColor(RetroColor::text, true, Contrast::readable);
    // RGB32 has no transparency, so pixel() returns a fully opaque value that can be compared
    // directly with QColor::rgb().
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(ground);
    {
        // The inner scope ends the painter before the pixels are read, so all drawing has reached
        // the image.
        QPainter painter(&image);
        style::drawFocusMark(painter, QRectF(0, 0, 24, 16), text);
    }
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // On the 24 by 16 image the mark covers columns 0, 1, 22 and 23 and rows 0, 1, 14 and
            // 15. The 20 by 12 pixels inside must keep the ground, which also catches a mark that
            // fills its rectangle.
            const bool edge = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            // Exact equality leaves no room for blended pixels: an antialiased, dashed or
            // half-pixel-shifted outline fails.
            EXPECT_EQ(image.pixel(x, y), (edge ? text : ground).rgb()) << x << "," << y;
        }
    }
}
