// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GroupedResults.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
FileItem sized(const std::string &path, std::int64_t size, FileCategory category = FileCategory::other) {
    FileItem item;
    item.path = path;
    item.size = size;
    item.category = category;
    return item;
}
} // namespace

// Results list a folder together with items inside it; a total counts each byte once.
TEST(TotalSize, EachByteOnce) {
    struct Case {
        const char *what;
        std::vector<std::pair<std::string, std::int64_t>> items;
        std::int64_t total;
    };
    const Case cases[] = {
        {"unrelated items add up", {{"/h/a", 10}, {"/h/b", 5}}, 15},
        {"a file inside a listed folder adds nothing", {{"/h/dir", 100}, {"/h/dir/file", 40}}, 100},
        {"deeper, listed before its folder", {{"/h/dir/x/y", 7}, {"/h/dir", 100}}, 100},
        {"a sibling sharing a prefix is not inside", {{"/h/dir", 100}, {"/h/dir.old", 3}, {"/h/dirx/f", 2}}, 105},
        {"the same path twice counts once", {{"/h/a", 10}, {"/h/a", 10}}, 10},
    };
    for (const auto &c : cases) {
        GroupedResults results;
        for (const auto &[path, size] : c.items)
            results[FileCategory::caches].push_back(sized(path, size, FileCategory::caches));
        EXPECT_EQ(totalSize(results), c.total) << c.what;
    }
}

TEST(TotalSize, OnlyWhatIsCountedAndAcrossCategories) {
    GroupedResults results;
    results[FileCategory::preferences].push_back(sized("/h/Prefs/com.x.plist", 4, FileCategory::preferences));
    results[FileCategory::applicationSupport].push_back(
        sized("/h/Support/com.x", 100, FileCategory::applicationSupport));
    results[FileCategory::other].push_back(sized("/h/Support/com.x/com.x.db", 60));
    EXPECT_EQ(totalSize(results), 104);
    // An untick of the folder lets its ticked content count.
    const auto ticked = [](const FileItem &item) { return item.path != "/h/Support/com.x"; };
    EXPECT_EQ(totalSize(results, ticked), 64);
    const auto otherOnly = [](const FileItem &item) { return item.category == FileCategory::other; };
    EXPECT_EQ(totalSize(results, otherOnly), 60);
    EXPECT_EQ(totalSize({}), 0);
}
