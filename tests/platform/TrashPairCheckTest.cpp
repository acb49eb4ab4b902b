// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrashPairCheck.h"
#include "platform/FreedesktopTrash.h"
#include "tests/support/FileChecks.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;
using fixtures::writeText;

TEST(TrashPairCheck, NormalAbsolutePaths) {
    for (const char *good : {"/a", "/a/b.c", "/a/..b/c.."})
        EXPECT_TRUE(platform::isNormalAbsolutePath(good)) << good;
    for (const char *bad : {"", "/", "a/b", "/a/", "/a//b", "/a/./b", "/a/../b", "/a/..", "/.", "./a"})
        EXPECT_FALSE(platform::isNormalAbsolutePath(bad)) << bad;
}

// Pairs as a journal or an in-progress record could hold them. Only the one
// that names an item of the home trash under its own record passes.
TEST(TrashPairCheck, OnlyPairsOfThisUsersTrashUnderTheirRecordPass) {
    fixtures::TempDir dir;
    const fs::path trashRoot = dir.path() / "home/.local/share/Trash";
    const platform::FreedesktopTrash trash(trashRoot);
    const fs::path original = dir.path() / "home/Documents/report.txt";
    writeText(original, "mine");
    const auto outcome = trash.trash(original);
    ASSERT_TRUE(outcome.ok());
    const fs::path trashed = outcome.trashedPath;

    // A folder shaped like a trash, anywhere else, with a matching record.
    const fs::path fake = dir.path() / "elsewhere/fake";
    writeText(fake / "files/secret", "theirs");
    fs::create_directories(fake / "info");
    ASSERT_EQ(platform::writeTrashInfo(fake, "secret", original), 0);
    // A trash folder named as a volume's, on no mount point of its own.
    const fs::path fakeVolume = dir.path() / ("elsewhere/.Trash-" + std::to_string(::getuid()));
    writeText(fakeVolume / "files/secret", "theirs");
    fs::create_directories(fakeVolume / "info");
    ASSERT_EQ(platform::writeTrashInfo(fakeVolume, "secret", original), 0);
    // A folder in the trash shaped like a trash: its inner record counts for nothing.
    writeText(trashRoot / "files/box/files/inner", "x");
    fs::create_directories(trashRoot / "files/box/info");
    ASSERT_EQ(platform::writeTrashInfo(trashRoot / "files/box", "inner", original), 0);

    const platform::TrashPairCheck check(trashRoot);
    struct Case {
        const char *name;
        fs::path trashed, original;
        bool passes;
    };
    const Case cases[] = {
        {"the item as it was trashed", trashed, original, true},
        {"a trailing slash", trashed.native() + "/", original, true},
        {"another original", trashed, dir.path() / "home/Documents/other.txt", false},
        {"a relative original", trashed, "Documents/report.txt", false},
        {"an original holding ..", trashed, dir.path() / "home/Documents/../Documents/report.txt", false},
        {"a trashed path climbing out with ..", trashRoot / "files/../../../../elsewhere/fake/files/secret", original,
         false},
        {"a trashed path holding .", trashRoot / "files/./report.txt", original, false},
        {"a trash folder outside the Trash", fake / "files/secret", original, false},
        {"a volume trash on no mount point", fakeVolume / "files/secret", original, false},
        {"a trash inside an entry of the Trash", trashRoot / "files/box/files/inner", original, false},
        {"the trash's files folder itself", trashRoot / "files", original, false},
        {"the record file, not an item", trashRoot / "info/report.txt.trashinfo", original, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!check.problem(c.trashed, c.original), c.passes) << c.name;
}

// A child of a trashed folder is checked against the folder's record.
TEST(TrashPairCheck, AnItemInsideATrashedFolderFollowsTheFoldersRecord) {
    fixtures::TempDir dir;
    const fs::path trashRoot = dir.path() / "Trash";
    const platform::FreedesktopTrash trash(trashRoot);
    const fs::path folder = dir.path() / "home/Cache";
    writeText(folder / "a/b", "x");
    const auto outcome = trash.trash(folder);
    ASSERT_TRUE(outcome.ok());
    const platform::TrashPairCheck check(trashRoot);
    EXPECT_FALSE(check.problem(outcome.trashedPath / "a/b", folder / "a/b"));
    EXPECT_TRUE(check.problem(outcome.trashedPath / "a/b", folder / "x/b"));
    EXPECT_TRUE(check.problem(outcome.trashedPath / "a/../a/b", folder / "a/b"));
}
