// SPDX-License-Identifier: GPL-3.0-or-later
// The deb822 stanzas of dpkg's status file, read from any bytes.
#include "platform/Deb822.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

using platform::Deb822Reader;
using platform::Deb822Stanza;

namespace {

using Stanzas = std::vector<std::vector<std::pair<std::string, std::string>>>;

Stanzas readAll(std::string_view text) {
    Stanzas stanzas;
    Deb822Reader reader(text);
    Deb822Stanza stanza;
    while (reader.next(stanza)) {
        auto &fields = stanzas.emplace_back();
        for (const auto &field : stanza.fields())
            fields.emplace_back(field.name, field.value);
    }
    return stanzas;
}

struct StanzaCase {
    const char *name;
    std::string text;
    Stanzas stanzas;
    friend void PrintTo(const StanzaCase &c, std::ostream *os) { *os << c.name; }
};

class Deb822Stanzas : public ::testing::TestWithParam<StanzaCase> {};

TEST_P(Deb822Stanzas, ReadsFieldsAndStanzas) {
    EXPECT_EQ(readAll(GetParam().text), GetParam().stanzas);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Deb822Stanzas,
    ::testing::Values(
        StanzaCase{"BlankLinesSeparate",
                   "Package: a\nVersion: 1\n\nPackage: b\n",
                   {{{"Package", "a"}, {"Version", "1"}}, {{"Package", "b"}}}},
        StanzaCase{"RunsOfBlankLinesAndLinesOfBlanks",
                   "\n\n \t\nPackage: a\n\n  \n\nPackage: b",
                   {{{"Package", "a"}}, {{"Package", "b"}}}},
        StanzaCase{"ContinuationLinesStayInTheValue",
                   "Package: a\nDescription: short\n long line\n .\n\tmore\nVersion: 2\n",
                   {{{"Package", "a"}, {"Description", "short\n long line\n .\n\tmore"}, {"Version", "2"}}}},
        StanzaCase{"AValueThatStartsOnTheNextLine",
                   "Conffiles:\n /etc/a 123\n /etc/b 456\nStatus: install ok installed\n",
                   {{{"Conffiles", "/etc/a 123\n /etc/b 456"}, {"Status", "install ok installed"}}}},
        StanzaCase{"ContinuationLinesAreNoFields",
                   "Package: a\nDescription: notes\n Package: b\n Essential: yes\n",
                   {{{"Package", "a"}, {"Description", "notes\n Package: b\n Essential: yes"}}}},
        StanzaCase{"CrLfLineEnds",
                   "Package: a\r\nVersion: 1 \r\n\r\nPackage: b\r\n",
                   {{{"Package", "a"}, {"Version", "1"}}, {{"Package", "b"}}}},
        StanzaCase{"BlanksAroundTheValueAndColonsInIt",
                   "Package:a\nDepends:   libc6 (>= 2:1.0) \t\n",
                   {{{"Package", "a"}, {"Depends", "libc6 (>= 2:1.0)"}}}},
        StanzaCase{"ALineWithoutAColonIsSkippedWithItsContinuation",
                   "Package: a\nno colon here\n continued\nVersion: 1\n",
                   {{{"Package", "a"}, {"Version", "1"}}}},
        StanzaCase{"NamesWithBlanksOrEmptyAreSkipped",
                   "Not a: field\n: no name\nPackage : spaced\nPackage: a\n",
                   {{{"Package", "a"}}}},
        StanzaCase{
            "ContinuationOfNothingAndComments", " stray\n# Package: commented\nPackage: a\n", {{{"Package", "a"}}}},
        StanzaCase{"NothingButBlanks", "\n \n\r\n", {}}, StanzaCase{"Empty", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Deb822, FieldNamesIgnoreCaseAndTheFirstOfTwoCounts) {
    Deb822Reader reader("package: a\nSTATUS: install ok installed\nPackage: b\n");
    Deb822Stanza stanza;
    ASSERT_TRUE(reader.next(stanza));
    EXPECT_EQ(stanza.value("Package"), "a");
    EXPECT_EQ(stanza.value("status"), "install ok installed");
    EXPECT_FALSE(stanza.value("Version"));
    EXPECT_FALSE(reader.next(stanza));
}

TEST(Deb822, FieldsPastTheLimitAreDroppedAndTheNextStanzaIsRead) {
    std::string text;
    for (size_t i = 0; i < Deb822Reader::maxFields + 10; ++i)
        text += "Field" + std::to_string(i) + ": value\n continued\n";
    text += "\nPackage: next\n";
    Deb822Reader reader(text);
    Deb822Stanza stanza;
    ASSERT_TRUE(reader.next(stanza));
    EXPECT_EQ(stanza.fields().size(), Deb822Reader::maxFields);
    EXPECT_EQ(stanza.fields().back().value, "value\n continued");
    ASSERT_TRUE(reader.next(stanza));
    EXPECT_EQ(stanza.value("Package"), "next");
}

TEST(Deb822, AFileLargerThanTheLimitIsNotRead) {
    fixtures::TempDir tmp;
    const auto status = tmp.path() / "status";
    std::ofstream(status) << "Package: a\n";
    const auto small = Deb822Reader::readFile(status);
    ASSERT_TRUE(small);
    EXPECT_EQ(*small, QByteArray("Package: a\n"));
    // Sparse: no disk space is taken.
    std::filesystem::resize_file(status, Deb822Reader::maxFileBytes + 1);
    EXPECT_FALSE(Deb822Reader::readFile(status));
    EXPECT_FALSE(Deb822Reader::readFile(tmp.path() / "missing"));
    EXPECT_FALSE(Deb822Reader::readFile(tmp.path())) << "a folder is no file";
}

} // namespace
