// SPDX-License-Identifier: GPL-3.0-or-later
// Counts with their nouns: English without a translation, a translator's
// plural forms with one.
#include "platform/CountText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

struct CountCase {
    const char *name;
    const char *source;
    qsizetype n;
    const char *text;
    friend void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }
};

class CountTextEnglish : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTextEnglish, WithoutATranslation) {
    EXPECT_EQ(platform::countText("CountTextTest", GetParam().source, GetParam().n),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountTextEnglish,
    ::testing::Values(CountCase{"One", "%n item(s)", 1, "1 item"}, CountCase{"Two", "%n item(s)", 2, "2 items"},
                      CountCase{"None", "%n item(s)", 0, "0 items"},
                      CountCase{"Capitals", "%n FILE(S) MOVED TO TRASH", 1, "1 FILE MOVED TO TRASH"},
                      CountCase{"CapitalsPlural", "MOVE %n FILE(S) TO TRASH?", 12, "MOVE 12 FILES TO TRASH?"},
                      CountCase{"BeyondAnInt", "%n item(s)", qsizetype(5) << 32, "21474836480 items"},
                      CountCase{"InTheLocalesDigits", "%Ln item(s)", 1234, "1,234 items"}),
    [](const auto &info) { return std::string(info.param.name); });

// German forms for one context, nothing for any other.
class German : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int n) const override {
        if (qstrcmp(context, "CountTextTest") != 0 || qstrcmp(source, "%n item(s)") != 0)
            return {};
        return n == 1 ? QStringLiteral("%n Element") : QStringLiteral("%n Elemente");
    }
};

TEST(CountText, ATranslatorsFormsWin) {
    German german;
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(platform::countText("CountTextTest", "%n item(s)", 1), QStringLiteral("1 Element"));
    EXPECT_EQ(platform::countText("CountTextTest", "%n item(s)", 3), QStringLiteral("3 Elemente"));
    EXPECT_EQ(platform::countText("Elsewhere", "%n item(s)", 3), QStringLiteral("3 items"));
    QCoreApplication::removeTranslator(&german);
}

TEST(CountText, TheLocalesNumbersWithoutATranslation) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(platform::countText("CountTextTest", "%Ln item(s)", 1234), QStringLiteral("1.234 items"));
    EXPECT_EQ(platform::countText("CountTextTest", "%n item(s)", 1234), QStringLiteral("1234 items"));
    QLocale::setDefault(QLocale::system());
}

} // namespace
