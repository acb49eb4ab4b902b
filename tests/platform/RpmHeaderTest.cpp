// SPDX-License-Identifier: GPL-3.0-or-later
// Package headers as the rpm database stores them: one rpm itself wrote,
// and the same bytes broken in the ways a hostile or damaged file could be.
#include "platform/RpmHeader.h"
#include "platform/ReadOnlySqlite.h"
#include "tests/support/PackageFamilySystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlQuery>

#include <functional>

using platform::RpmHeader;

namespace {

// Reads four bytes, highest first: 00 00 03 E8 gives 1000. Going through unsigned char keeps bytes
// above 0x7F from being sign-extended. The blob holds the entry count at 0, the data length at 4,
// then 16-byte entries of tag, type, data offset and count, then the data. Nothing is checked
// here, so four bytes must exist at the position.
std::uint32_t get32(const std::string &blob, size_t at) {
    const auto *b = reinterpret_cast<const unsigned char *>(blob.data() + at);
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

// Overwrites four bytes in place, highest first, and never grows the blob.
void put32(std::string &blob, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        blob[at + size_t(i)] = char(value >> (24 - 8 * i));
}

// Where the index entry of `tag` starts; 0 when the header has none.
size_t entryOf(const std::string &blob, std::uint32_t tag) {
    for (std::uint32_t i = 0; i < get32(blob, 0); ++i) {
        // The tag is an entry's first field; its type, offset and count follow at +4, +8 and +12,
        // which the damage rows add to the returned position.
        if (get32(blob, 8 + 16 * size_t(i)) == tag)
            return 8 + 16 * size_t(i);
    }
    // No entry can start at 0, as the first one follows the eight-byte prefix. Callers add to the
    // result without testing it, so they must ask for a tag the header has.
    return 0;
}

// Offsets in the index count from here: with two entries the data starts at 8 + 32 = 40.
size_t dataStart(const std::string &blob) {
    return 8 + 16 * size_t(get32(blob, 0));
}

// The header of demo-editor 2:1.2-3, as rpm entered it into an rpmdb.sqlite.
const std::string &realHeader() {
    // Built on the first call and kept for the whole run, so rpm installs the package only once.
    // Tests that damage the header must work on a copy.
    static const std::string blob = [] {
        std::string bytes;
        if (fixtures::PackageFamilySystem::whyUnavailable(fixtures::PackageManager::dnf))
            return bytes;
        fixtures::TempDir tmp;
        fixtures::LinuxSystem sys{tmp.path()};
        fixtures::PackageFamilySystem rpm{sys, fixtures::PackageManager::dnf};
        const std::string failed = rpm.install(
            {{"demo-editor", "2:1.2-3", {"/usr/bin/demo-editor", "/usr/share/applications/org.example.Demo.desktop"}}});
        // An ASSERT macro returns no value and cannot be used in this lambda; a failed install is
        // recorded here, and the fixture's check for an empty header stops the test.
        EXPECT_TRUE(failed.empty()) << failed;
        const platform::ReadOnlySqlite database(sys.sys("/var/lib/rpm/rpmdb.sqlite"));
        // The header is copied by length, so the zero bytes inside it survive.
        database.select(QStringLiteral("SELECT blob FROM Packages"), {}, 1, [&](const QSqlQuery &row) {
            bytes = row.value(0).toByteArray().toStdString();
            return false;
        });
        return bytes;
    }();
    return blob;
}

std::vector<std::string> filesBelow(const RpmHeader &header, std::string_view prefix) {
    std::vector<std::string> files;
    header.forEachFile(prefix, [&](const std::string &path) {
        files.push_back(path);
        return true;
    });
    return files;
}

class RpmHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fixtures::PackageFamilySystem::whyUnavailable(fixtures::PackageManager::dnf))
            GTEST_SKIP() << *why;
        // Without rpm the test has already been skipped, so an empty header at this point is a
        // real failure.
        ASSERT_FALSE(realHeader().empty());
    }
};

} // namespace

TEST_F(RpmHeaderTest, ReadsWhatRpmWrote) {
    const auto header = RpmHeader::parse(realHeader());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->name, "demo-editor");
    // The "2:" of the installed version is the epoch and is reported apart from version and
    // release.
    EXPECT_EQ(header->versionRelease(), "1.2-3");
    EXPECT_EQ(header->epoch, 2u);
    EXPECT_EQ(header->arch, "noarch");
    ASSERT_TRUE(header->installTime);
    // The signed cast lets the difference go either way; an hour leaves room for a slow run.
    EXPECT_LT(std::abs(qint64(*header->installTime) - QDateTime::currentSecsSinceEpoch()), 3600);
    EXPECT_EQ(header->fileCount(), 2u);
    EXPECT_EQ(filesBelow(*header, "/usr/"),
              (std::vector<std::string>{"/usr/bin/demo-editor", "/usr/share/applications/org.example.Demo.desktop"}));
    // A prefix may end inside a file's name, or name one file whole.
    EXPECT_EQ(filesBelow(*header, "/usr/bin/demo"), std::vector<std::string>{"/usr/bin/demo-editor"});
    EXPECT_EQ(filesBelow(*header, "/usr/bin/demo-editor"), std::vector<std::string>{"/usr/bin/demo-editor"});
    // A prefix longer than the path matches nothing, even though the path is the start of it.
    EXPECT_TRUE(filesBelow(*header, "/usr/bin/demo-editor2").empty());
    EXPECT_TRUE(filesBelow(*header, "/etc/").empty());
}

struct Damage {
    const char *name;
    std::function<void(std::string &)> apply;
    bool parses;  // a header still comes out (without what was damaged)
    size_t files; // and lists this many files
    friend void PrintTo(const Damage &d, std::ostream *os) { *os << d.name; }
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RpmHeaderDamage : public RpmHeaderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RpmHeaderDamage, GivesAHeaderOrNothingNeverMore) {
    std::string blob = realHeader();
    GetParam().apply(blob);
    const auto header = RpmHeader::parse(blob);
    ASSERT_EQ(header.has_value(), GetParam().parses);
    if (header) {
        // The count and the walk are checked separately, so a header cannot announce files it does
        // not list.
        EXPECT_EQ(header->fileCount(), GetParam().files);
        EXPECT_EQ(filesBelow(*header, "/").size(), GetParam().files);
    }
}

// Damage to the frame or the name refuses the header, damage to the file lists loses only the
// files, and a bad epoch costs neither. Some values are chosen to wrap in 32 bits: 0x40000000
// indexes of four bytes come to 0, as does offset 0xfffffffc plus four. A cut at 30 bytes falls
// inside the second entry, which spans 24 to 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, RpmHeaderDamage,
    ::testing::Values(
        Damage{"Empty", [](std::string &b) { b.clear(); }, false, 0},
        Damage{"CutInTheIndex", [](std::string &b) { b.resize(30); }, false, 0},
        Damage{"CutInTheData", [](std::string &b) { b.resize(b.size() - 1); }, false, 0},
        Damage{"NoEntries", [](std::string &b) { put32(b, 0, 0); }, false, 0},
        Damage{"MoreEntriesThanRpmAllows", [](std::string &b) { put32(b, 0, 0x10000); }, false, 0},
        Damage{"DataLengthPastTheBlob", [](std::string &b) { put32(b, 4, 0xfffffff0u); }, false, 0},
        Damage{"NameOutsideTheData", [](std::string &b) { put32(b, entryOf(b, 1000) + 8, 0x7fffffff); }, false, 0},
        Damage{"NameOfTheWrongType", [](std::string &b) { put32(b, entryOf(b, 1000) + 4, 4); }, false, 0},
        Damage{"NameWithoutItsEnd",
               [](std::string &b) {
                   // The name is the last thing in the data: no NUL left to end it.
                   const size_t start = dataStart(b) + get32(b, entryOf(b, 1000) + 8);
                   // Keeps only "dem" of the name.
                   b.resize(start + 3);
                   // The data length is set to match the cut, after the resize, so that the
                   // missing NUL is what gets refused and not a length mismatch.
                   put32(b, 4, std::uint32_t(b.size() - dataStart(b)));
               },
               false, 0},
        Damage{"DirectoryIndexOutOfRange",
               [](std::string &b) { put32(b, dataStart(b) + get32(b, entryOf(b, 1116) + 8), 99); }, true, 0},
        Damage{"MoreBaseNamesThanIndexes", [](std::string &b) { put32(b, entryOf(b, 1117) + 12, 3); }, true, 0},
        Damage{"BaseNameCountBeyondTheData", [](std::string &b) { put32(b, entryOf(b, 1117) + 12, 0x7fffffff); }, true,
               0},
        Damage{"IndexCountBeyondTheData", [](std::string &b) { put32(b, entryOf(b, 1116) + 12, 0x40000000); }, true, 0},
        Damage{"EpochOutsideTheData", [](std::string &b) { put32(b, entryOf(b, 1003) + 8, 0xfffffffcu); }, true, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// The blob is built by hand, so this runs without rpm and needs no fixture.
TEST(RpmHeaderOldStyle, FilesNamedWholeAreRead) {
    // Two entries: NAME and OLDFILENAMES, as headers of rpm 4.0 had them.
    const std::string data = std::string("old\0", 4) + std::string("/usr/bin/old\0/etc/old.conf\0", 27);
    std::string blob(8 + 32, '\0');
    put32(blob, 0, 2);
    put32(blob, 4, std::uint32_t(data.size()));
    // Tag, type, offset and count: the two paths start at offset 4, just after "old" and its NUL.
    const std::uint32_t entries[2][4] = {{1000, 6, 0, 1}, {1027, 8, 4, 2}};
    // Field j of entry i sits at 8 + 16i + 4j, so the second entry's offset goes to byte 32.
    for (size_t i = 0; i < 2; ++i) {
        for (size_t j = 0; j < 4; ++j)
            put32(blob, 8 + 16 * i + 4 * j, entries[i][j]);
    }
    blob += data;
    const auto header = RpmHeader::parse(blob);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->name, "old");
    // A missing version leaves an empty string; unlike a bad name, it does not refuse the header.
    EXPECT_TRUE(header->version.empty());
    EXPECT_EQ(filesBelow(*header, "/usr/bin/"), std::vector<std::string>{"/usr/bin/old"});
}
