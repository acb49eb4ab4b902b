// SPDX-License-Identifier: GPL-3.0-or-later
// Which packages dpkg's status says must stay.
#include "engine/linux/PackageProtection.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct ProtectionCase {
    const char *name;
    const char *package;
    const char *reason; // empty: may be removed
    friend void PrintTo(const ProtectionCase &c, std::ostream *os) { *os << c.name; }
};

class PackageProtection : public ::testing::TestWithParam<ProtectionCase> {};

TEST_P(PackageProtection, ReadsEssentialAndPriority) {
    fixtures::TempDir tmp;
    std::ofstream(tmp.path() / "status") << "Package: base-files\nStatus: install ok installed\nEssential: yes\n"
                                            "Priority: required\n\n"
                                            "Package: apt\nStatus: install ok installed\nPriority: important\n\n"
                                            "Package: vim\nStatus: install ok installed\nPriority: optional\n\n"
                                            "Package: notes\nPriority: optional\nDescription: notes\n"
                                            " Essential: yes\n Priority: required\n\n"
                                            "Package: lib32thing\nPriority: optional\n\n"
                                            "Package: lib32thing\nPriority: required\n";
    const auto why = engine::packageProtection(tmp.path(), GetParam().package);
    if (*GetParam().reason == '\0') {
        EXPECT_FALSE(why) << why->toStdString();
    } else {
        ASSERT_TRUE(why);
        EXPECT_TRUE(why->contains(QString::fromLatin1(GetParam().reason))) << why->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackageProtection,
    ::testing::Values(ProtectionCase{"Essential", "base-files", "marked essential"},
                      ProtectionCase{"Important", "apt", "priority important"}, ProtectionCase{"Optional", "vim", ""},
                      ProtectionCase{"ContinuationLinesAreNoFields", "notes", ""},
                      ProtectionCase{"RequiredInTheLastParagraph", "lib32thing", "priority required"},
                      ProtectionCase{"NotInTheStatusFile", "nothing-here", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PackageProtectionFile, AMissingStatusFileProtectsNothing) {
    EXPECT_FALSE(engine::packageProtection("/nonexistent-dpkg-admin", "vim"));
}

} // namespace
