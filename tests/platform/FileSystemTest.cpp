// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"
#include "tests/support/FileChecks.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

namespace fs = std::filesystem;

// The test binary is linked with --wrap=readdir, so a listing can be made to
// fail half-way, as a failing disk or a network folder does.
extern "C" dirent *__real_readdir(DIR *dir);
namespace {
int readdirFailsAfter = -1; // entries handed out before EIO; -1: never fails
}
// With readdirFailsAfter at 3, three calls pass through and count down to 0, and the fourth
// returns null. The counter then stays at 0, so later calls fail too until the test sets it back
// to -1.
extern "C" dirent *__wrap_readdir(DIR *dir) {
    if (readdirFailsAfter == 0) {
        // A null result means either the end of the directory or an error, and errno is the only
        // thing that tells them apart.
        errno = EIO;
        return nullptr;
    }
    if (readdirFailsAfter > 0)
        --readdirFailsAfter;
    return __real_readdir(dir);
}

TEST(ListDirectory, AListingThatBreaksOffIsAFailureNotAShortList) {
    fixtures::TempDir tmp;
    for (const char *name : {"a", "b", "c", ".hidden"})
        fixtures::writeText(tmp.path() / name, "x");
    // The undisturbed listing comes first: four names, the hidden one included, so "." and ".."
    // are not among them.
    const auto whole = platform::listDirectory(tmp.path());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 4u);

    // Three is fewer than the four files alone, so the failure strikes before the listing can be
    // complete, in whatever order the entries arrive.
    readdirFailsAfter = 3;
    int error = 0;
    const auto broken = platform::listDirectory(tmp.path(), &error);
    // The counter is shared by the whole binary, so it is reset right after the call and before
    // the checks; otherwise later listings would fail as well.
    readdirFailsAfter = -1;
    EXPECT_FALSE(broken);
    EXPECT_EQ(error, EIO);
}

TEST(WriteFileBytes, ReplacesTheTargetAndKeepsItsPermissions) {
    fixtures::TempDir tmp;
    const fs::path target = tmp.path() / "out.csv";
    fixtures::writeText(target, "old");
    ::chmod(target.c_str(), 0600);
    ASSERT_TRUE(platform::writeFileBytes(target, "new"));
    EXPECT_EQ(fixtures::readText(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(platform::listDirectory(tmp.path())->size(), 1u) << "no temporary left behind";
}

// Names a temporary file might take must never be followed or truncated.
TEST(WriteFileBytes, NeverFollowsOrClobbersWhatStandsBesideTheTarget) {
    fixtures::TempDir tmp;
    const fs::path victim = tmp.path() / "victim";
    fixtures::writeText(victim, "precious");
    const fs::path target = tmp.path() / "out.csv";
    const std::string pid = std::to_string(::getpid());
    // Opening this name for writing without refusing links would empty the victim through the
    // link.
    fs::create_symlink(victim, tmp.path() / ("out.csv.tmp-" + pid));
    fixtures::writeText(tmp.path() / ("out.csv.tmp-" + pid + "x"), "keep");
    ASSERT_TRUE(platform::writeFileBytes(target, "data"));
    EXPECT_EQ(fixtures::readText(target), "data");
    EXPECT_EQ(fixtures::readText(victim), "precious");
    // The check looks at the link itself, so replacing it is caught even when the victim stays
    // intact.
    EXPECT_TRUE(fs::is_symlink(tmp.path() / ("out.csv.tmp-" + pid)));
}

TEST(WriteFileBytes, AFailureSaysWhyAndLeavesNothing) {
    fixtures::TempDir tmp;
    QString error;
    // The parent folder does not exist, so the write must fail; the last check demands that it is
    // not created along the way.
    EXPECT_FALSE(platform::writeFileBytes(tmp.path() / "missing/out.csv", "data", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(fixtures::standsAt(tmp.path() / "missing"));
}

TEST(PathHelpers, InsideAndAncestorsGoByWholeComponents) {
    struct Case {
        const char *path, *folder;
        bool inside;
    };
    // "/ab" begins with the text "/a" but is not inside it, and no path is inside itself. "/"
    // needs its own cases because it already ends in the separator.
    for (const Case &c :
         {Case{"/a/b", "/a", true}, Case{"/a/b/c", "/a", true}, Case{"/ab", "/a", false}, Case{"/a", "/a", false},
          Case{"/a", "/", true}, Case{"/", "/", false}, Case{"/a.b/c", "/a", false}}) {
        EXPECT_EQ(platform::isPathInside(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
        // With a single folder in the set, hasAncestorIn must give the same answer as
        // isPathInside. The view points at a string literal, so it stays valid.
        const std::unordered_set<std::string_view> listed{c.folder};
        EXPECT_EQ(platform::hasAncestorIn(c.path, listed), c.inside) << c.path << " below " << c.folder;
    }
    EXPECT_EQ(platform::lastPathComponent("/a/b.txt"), "b.txt");
    EXPECT_EQ(platform::lastPathComponent("name"), "name");
}
