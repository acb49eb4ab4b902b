// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of pacman's log and zypper's history, read from any text.
#include "platform/PackageHistoryLines.h"
#include "platform/PacmanSections.h"

#include <gtest/gtest.h>

using platform::PackageEvent;
using Action = PackageEvent::Action;

namespace {

// Each row feeds one log line to one of the two readers and holds the exact event that must come
// back; an empty event means the line must be passed over. The flag picks the reader, so both
// formats share one test body. The section test further down stands apart and walks a whole text
// instead of single lines.
struct LineCase {
    const char *name;
    bool pacman; // else zypper
    const char *line;
    std::optional<PackageEvent> event;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name for a
    // parameter, not a dump of its bytes.
    friend void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }
};

class PackageHistoryLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PackageHistoryLine, ReadsRemovalsAndInstalls) {
    const auto &c = GetParam();
    // Comparing the optionals whole checks action, name and date at once, and an empty one equals
    // only another empty one.
    EXPECT_EQ(c.pacman ? platform::pacmanLogEvent(c.line) : platform::zypperHistoryEvent(c.line), c.event);
}

// Accepted rows all expect this day: the event keeps no time, so "2024-01-15T10:00:00+0100" and
// "2024-01-15 10:00" give the same date.
const QDate kDay(2024, 1, 15);

// An upgrade must come out as an install of the bare name, with both versions dropped, and a
// trailing carriage return must not matter. Most refused rows differ from a good line in one
// respect, so keep the rest of such a line valid or it may be refused for another reason. Row
// names become test name suffixes: they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageHistoryLine,
    ::testing::Values(
        LineCase{"PacmanRemoved", true, "[2024-01-15T10:00:00+0100] [ALPM] removed vim (9.0.2-1)",
                 PackageEvent{Action::removed, "vim", kDay}},
        LineCase{"PacmanOldStamp", true, "[2024-01-15 10:00] [ALPM] removed lib32-gcc-libs (13.2.1-3)",
                 PackageEvent{Action::removed, "lib32-gcc-libs", kDay}},
        LineCase{"PacmanUpgradedCountsAsInstalled", true,
                 "[2024-01-15T10:00:00+0100] [ALPM] upgraded gtk3 (1:3.24.38-1 -> 1:3.24.39-1)",
                 PackageEvent{Action::installed, "gtk3", kDay}},
        LineCase{"PacmanInstalled", true, "[2024-01-15T10:00:00+0100] [ALPM] installed code (1.85-1)\r",
                 PackageEvent{Action::installed, "code", kDay}},
        LineCase{"PacmanOtherSource", true, "[2024-01-15T10:00:00+0100] [PACMAN] removed vim (9.0.2-1)", std::nullopt},
        LineCase{"PacmanScriptletOutput", true, "[2024-01-15T10:00:00+0100] [ALPM-SCRIPTLET] removed x (1)",
                 std::nullopt},
        LineCase{"PacmanTransaction", true, "[2024-01-15T10:00:00+0100] [ALPM] transaction started", std::nullopt},
        LineCase{"PacmanNameWithSlash", true, "[2024-01-15T10:00:00+0100] [ALPM] removed ../etc (1-1)", std::nullopt},
        LineCase{"PacmanNoVersion", true, "[2024-01-15T10:00:00+0100] [ALPM] removed vim", std::nullopt},
        LineCase{"PacmanBadDate", true, "[2024-13-45T10:00:00+0100] [ALPM] removed vim (1-1)", std::nullopt},
        LineCase{"PacmanUnclosedStamp", true, "[2024-01-15T10:00:00 [ALPM] removed vim (1-1)", std::nullopt},
        LineCase{"ZypperRemove", false, "2024-01-15 10:00:00|remove |vim|9.0-1.1|x86_64|root@host|",
                 PackageEvent{Action::removed, "vim", kDay}},
        LineCase{"ZypperInstall", false,
                 "2024-01-15 10:00:00|install|MozillaFirefox|121.0-1.1|x86_64||repo-oss|abc123|",
                 PackageEvent{Action::installed, "MozillaFirefox", kDay}},
        LineCase{"ZypperComment", false, "# 2024-01-15 10:00:00 vim.rpm installed ok", std::nullopt},
        LineCase{"ZypperCommand", false, "2024-01-15 10:00:00|command|root@host|'zypper' 'rm' 'vim'|", std::nullopt},
        LineCase{"ZypperRepository", false, "2024-01-15 10:00:00|radd |repo-oss|http://example.org|", std::nullopt},
        LineCase{"ZypperTooFewFields", false, "2024-01-15 10:00:00|remove ", std::nullopt},
        LineCase{"ZypperEmptyName", false, "2024-01-15 10:00:00|remove ||1|x86_64|", std::nullopt},
        LineCase{"ZypperBadDate", false, "yesterday|remove |vim|1|x86_64|", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PacmanSections, ReadsSectionsAndSkipsWhatIsNone) {
    // "%NOT A HEADING" lacks its closing percent sign and follows a blank line, so it is neither a
    // heading nor a value of VERSION. The version line ends in CRLF, and the carriage return must
    // not reach the value.
    const std::string_view text = "stray line\n%NAME%\nvim\n\n%VERSION%\n9.0.2-1\r\n\n%NOT A HEADING\n"
                                  "%FILES%\nusr/\nusr/bin/vim\n%BACKUP%\n\n%EMPTY%\n";
    platform::PacmanSections reader(text);
    // One section object is refilled on each round, so its values are copied out before the next
    // call. EMPTY, read after the three values of FILES, shows that nothing is left over from the
    // round before.
    platform::PacmanSection section;
    std::vector<std::pair<std::string, std::vector<std::string_view>>> read;
    while (reader.next(section))
        read.emplace_back(std::string(section.name), section.values);
    // A heading inside a section's values is a value: only a blank line ends one.
    const std::vector<std::pair<std::string, std::vector<std::string_view>>> expected = {
        {"NAME", {"vim"}},
        {"VERSION", {"9.0.2-1"}},
        {"FILES", {"usr/", "usr/bin/vim", "%BACKUP%"}},
        {"EMPTY", {}},
    };
    EXPECT_EQ(read, expected);
    EXPECT_EQ(platform::PacmanSections::first(text, "VERSION"), "9.0.2-1");
    // A section that is absent gives an empty value, not an error.
    EXPECT_EQ(platform::PacmanSections::first(text, "MISSING"), "");
}

} // namespace
