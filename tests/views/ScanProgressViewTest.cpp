// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ScanProgressView.h"
#include "views/ElidedLabel.h"
#include "views/RetroButton.h"
#include "views/RetroProgressBar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

using views::ScanProgressView;

// Checks the progress panel from the outside: a test builds a view, feeds it inputs in the order
// name, detail, caption and fraction, and finds the child widgets by type and object name. Elided
// labels are read in two ways, text() for the full string and shownText() for what fits on the
// line. The cancel button comes from the constructor's callback alone and needs no inputs.
TEST(ScanProgressViewTest, ShowsCaptionNameDetailAndBarOfItsInputs) {
    ScanProgressView view([] {});
    view.setInputs({QStringLiteral("Straße App"), QStringLiteral("~/Library/Caches"),
                    QStringLiteral("SCANNING FOR RELATED FILES..."), 0.29});
    view.show();
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("progressLabel"))->text(),
              QStringLiteral("SCANNING FOR RELATED FILES..."));
    auto *name = view.findChild<views::ElidedLabel *>(QStringLiteral("progressAppName"));
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("STRASSE APP")); // full Unicode upper-casing
    auto *detail = view.findChild<views::ElidedLabel *>(QStringLiteral("progressDetail"));
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->text(), QStringLiteral("~/Library/Caches")); // shown as it is, not upper-cased
    auto *bar = view.findChild<views::RetroProgressBar *>();
    // 0.29 * 100 is 28.999... in a double, so the expected 28% pins that the percentage is cut
    // down; rounding would give 29%.
    EXPECT_EQ(bar->percentText(), QStringLiteral("28%"));
    EXPECT_EQ(bar->segments(), 20);
}

TEST(ScanProgressViewTest, LeftoverScanHasNoNameAndAbsentDetailHasNoLine) {
    ScanProgressView view([] {});
    view.setInputs({std::nullopt, std::nullopt, QStringLiteral("SCANNING FOR LEFTOVERS..."), 0});
    view.show();
    // Both labels exist even without a text and are merely hidden. The show() above matters: in a
    // view not yet shown isVisible() is false for its children, and the check would pass for
    // nothing.
    EXPECT_FALSE(view.findChild<views::ElidedLabel *>(QStringLiteral("progressAppName"))->isVisible());
    EXPECT_FALSE(view.findChild<views::ElidedLabel *>(QStringLiteral("progressDetail"))->isVisible());
}

TEST(ScanProgressViewTest, CancelCallsItsActionOnceAndIsAbsentWithoutOne) {
    int cancels = 0;
    ScanProgressView withCancel([&] { ++cancels; });
    auto *cancel = withCancel.findChild<views::RetroButton *>(QStringLiteral("cancelScan"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->text(), QStringLiteral("CANCEL"));
    cancel->click();
    EXPECT_EQ(cancels, 1);

    ScanProgressView without;
    // Without a callback there is no button at all, not a hidden or disabled one.
    EXPECT_EQ(without.findChild<views::RetroButton *>(QStringLiteral("cancelScan")), nullptr);
}

TEST(ScanProgressViewTest, LongDetailKeepsItsEndsAndLosesItsMiddle) {
    ScanProgressView view;
    // 43 characters before the x's, 200 x's and 23 characters after them make 266.
    const QString path = QStringLiteral("/Users/someone/Library/Application Support/") +
                         QString(200, QLatin1Char('x')) + QStringLiteral("/tail-of-the-path.plist");
    view.setInputs({std::nullopt, path, QStringLiteral("SCANNING"), 0.5});
    view.resize(600, 400);
    view.show();
    auto *detail = view.findChild<views::ElidedLabel *>(QStringLiteral("progressDetail"));
    const QString shown = detail->shownText();
    EXPECT_LT(shown.size(), path.size());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/Users/")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral(".plist")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // The view is 600 wide here, so the 280 pixels are a limit of the detail line itself, not of
    // the window.
    EXPECT_LE(detail->fontMetrics().horizontalAdvance(shown), 280);
}

TEST(ScanProgressViewTest, ALongNameEndsInAnEllipsisInsideThePanelAndIsSpokenWhole) {
    ScanProgressView view([] {});
    const QString name = QString(QStringLiteral("Acme Editor Professional ")).repeated(8).left(200);
    view.setInputs({name, QStringLiteral("~/Library"), QStringLiteral("SCANNING FOR RELATED FILES..."), 0.42});
    // The detail area at the window's smallest size.
    view.resize(439, 420);
    view.show();
    auto *shown = view.findChild<views::ElidedLabel *>(QStringLiteral("progressAppName"));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->shownText().endsWith(QChar(0x2026)));
    // mapTo() turns the label's corner into the view's coordinates, so that the two rectangles can
    // be compared however deep the label is nested.
    EXPECT_TRUE(view.rect().contains(QRect(shown->mapTo(&view, QPoint(0, 0)), shown->size())));
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->shownText()), shown->width());
    for (const char *line : {"progressAppName", "progressDetail"}) {
        auto *label = view.findChild<views::ElidedLabel *>(QString::fromLatin1(line));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(label);
        ASSERT_TRUE(spoken) << line;
        EXPECT_EQ(spoken->role(), QAccessible::StaticText) << line;
        // Compared with text(), not shownText(): a screen reader must get the whole name although
        // the line on screen ends in an ellipsis.
        EXPECT_EQ(spoken->text(QAccessible::Name), label->text()) << line;
    }
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(view.findChild<views::RetroProgressBar *>());
    ASSERT_TRUE(bar && bar->valueInterface());
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("SCANNING FOR RELATED FILES..."));
    EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("42%"));
}
