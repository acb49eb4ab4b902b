// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RetroProgressBar.h"

#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <cctype>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using views::RetroProgressBar;

// Checks how the progress bar turns a progress value into lit segments, a percentage text, a
// segment size and an accessible value. The parameterized test runs once per SegmentCase row and
// holds the widget's own answers against the static per-segment rule. The other tests feed it
// values outside the normal range, read it through Qt's accessibility layer and switch the
// language, which is application-wide state and has to be put back afterwards.
struct SegmentCase {
    double progress;
    int lit;
    const char *percent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SegmentCase. Without it a failing row is printed as raw bytes.
void PrintTo(const SegmentCase &c, std::ostream *out) {
    *out << "progress " << c.progress;
}

class SegmentRuleTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentRuleTest, LightsSegmentsAboveTheirShareAndTruncatesThePercentage) {
    const auto &c = GetParam();
    RetroProgressBar bar(c.progress, 200, 16, 20);
    EXPECT_EQ(bar.litSegments(), c.lit);
    EXPECT_EQ(bar.percentText(), QString::fromLatin1(c.percent));
    // Lit segments are always the leading ones.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RetroProgressBar::isSegmentLit(c.progress, i, 20), i < c.lit) << i;
}

// The rows sit at the edges of the rule progress × 20 > index: 0.01 gives 0.2 and lights segment
// 0, 0.951 gives 19.02 and lights segment 19. Outside 0 to 1 the lit count stops at 0 or 20, while
// the text is not clamped.
INSTANTIATE_TEST_SUITE_P(PanelValues, SegmentRuleTest,
                         ::testing::Values(SegmentCase{0.0, 0, "0%"}, SegmentCase{0.01, 1, "1%"},
                                           // 0.05 × 20 = 1 is not greater than 1.
                                           SegmentCase{0.05, 1, "5%"}, SegmentCase{0.0501, 2, "5%"},
                                           // 0.29 × 100 is a little below 29 in double precision.
                                           SegmentCase{0.29, 6, "28%"}, SegmentCase{0.95, 19, "95%"},
                                           SegmentCase{0.951, 20, "95%"}, SegmentCase{1.0, 20, "100%"},
                                           SegmentCase{1.5, 20, "150%"}, SegmentCase{-0.2, 0, "-20%"}),
                         [](const ::testing::TestParamInfo<SegmentCase> &info) {
                             // Test names may hold just letters, digits and underscores, and must
                             // differ. The six decimals keep 0.05 and 0.0501 apart, as
                             // progress0_050000 and progress0_050100.
                             std::string name = std::to_string(info.param.progress);
                             for (char &c : name)
                                 c = std::isdigit(static_cast<unsigned char>(c)) ? c : '_';
                             return "progress" + name;
                         });

TEST(RetroProgressBarTest, SegmentsShareTheTrackLessTheGapsAndPadding) {
    const QSizeF segment = RetroProgressBar::segmentSize(200, 16, 20);
    // 200 less 2, less 19 gaps of 2, less 4 of end padding leaves 156, and 156 / 20 is 7.8.
    EXPECT_DOUBLE_EQ(segment.width(), 7.8);
    EXPECT_DOUBLE_EQ(segment.height(), 12);
    // The row with its gaps and end padding is 2 narrower than the track.
    EXPECT_DOUBLE_EQ(20 * segment.width() + 19 * 2 + 2 * 2, 198);
}

TEST(RetroProgressBarTest, ValuesThePanelNeverPassesStillDrawCalmly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RetroProgressBar::litSegmentCount(nan, 20), 0);
    EXPECT_EQ(RetroProgressBar::percentText(nan), QStringLiteral("0%"));
    // Infinity counts as no progress, unlike 1.5, which lights the whole bar.
    EXPECT_EQ(RetroProgressBar::litSegmentCount(inf, 20), 0);
    EXPECT_EQ(RetroProgressBar::percentText(inf), QStringLiteral("0%"));
    // A huge finite value is capped at 2 to the 53rd, up to which a double holds every whole
    // number exactly.
    EXPECT_EQ(RetroProgressBar::percentText(1e300), QStringLiteral("9007199254740992%"));
    RetroProgressBar negative(0.5, 200, 16, -3);
    EXPECT_EQ(negative.segments(), 0);
    EXPECT_EQ(negative.litSegments(), 0);
    // Zero segments must give an empty size, not a division by zero.
    EXPECT_EQ(RetroProgressBar::segmentSize(200, 16, 0), QSizeF(0, 0));
    negative.resize(negative.sizeHint());
    negative.grab(); // paints without a segment to draw
}

TEST(RetroProgressBarAccessibilityTest, AReaderHearsTheValueAndThePercentage) {
    RetroProgressBar bar(0.29, 200, 16, 20);
    bar.setAccessibleName(QStringLiteral("SCANNING FOR RELATED FILES..."));
    // Qt owns and caches the interface, so the test must not delete it.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->role(), QAccessible::ProgressBar);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("SCANNING FOR RELATED FILES..."));
    ASSERT_TRUE(spoken->valueInterface());
    const struct {
        double progress;
        double value;
        const char *text;
    } cases[] = {{0.29, 28, "28%"}, {0.0, 0, "0%"}, {1.0, 100, "100%"}};
    for (const auto &c : cases) {
        // The interface was fetched before this change, so it has to read the bar's current value,
        // not one kept from creation.
        bar.setProgress(c.progress);
        EXPECT_EQ(spoken->valueInterface()->currentValue().toDouble(), c.value) << c.progress;
        EXPECT_EQ(spoken->text(QAccessible::Value), QString::fromLatin1(c.text)) << c.progress;
    }
    EXPECT_EQ(spoken->valueInterface()->maximumValue().toDouble(), 100.0);
    EXPECT_EQ(spoken->valueInterface()->minimumValue().toDouble(), 0.0);
}

// Languages that set a space before the percent sign get it.
TEST(RetroProgressBarTest, ThePercentageIsWrittenAsTheLanguageWritesIt) {
    for (const auto &[language, expected] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("de"), QStringLiteral("35\u00a0%")},
                                                  {QStringLiteral("fr"), QStringLiteral("35\u00a0%")},
                                                  {QStringLiteral("en_US"), QStringLiteral("35%")}}) {
        platform::installTranslations({language});
        EXPECT_EQ(RetroProgressBar::percentText(0.35), expected) << language.toStdString();
    }
    // The checks in the loop are EXPECTs, which do not return early, so this cleanup is reached
    // and later tests do not inherit a language.
    platform::removeTranslations();
}
