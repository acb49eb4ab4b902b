// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileCategory.h"
#include "engine/FileItem.h"
#include "engine/GroupedResults.h"
#include "engine/macos/BundleReader.h"
#include "engine/macos/RelatedFileScan.h"
#include "platform/ByteCountFormatter.h"
#include "platform/DateFormatting.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TestHome.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

TEST(FileCategoryTest, RawValuesRoundTripExactly) {
    ASSERT_EQ(allFileCategories.size(), 11u);
    EXPECT_EQ(allFileCategories.front(), FileCategory::preferences);
    EXPECT_EQ(allFileCategories.back(), FileCategory::other);
    for (FileCategory category : allFileCategories)
        EXPECT_EQ(fileCategoryFromRawValue(rawValue(category)), category);
    EXPECT_EQ(rawValue(FileCategory::webKit), QStringLiteral("WebKit Storage"));
    EXPECT_FALSE(fileCategoryFromRawValue(QStringLiteral("preferences")));
    EXPECT_FALSE(fileCategoryFromRawValue(QStringLiteral("Other ")));
}

TEST(ByteCountFormatterTest, FileStyleTexts) {
    const std::pair<std::int64_t, const char *> cases[] = {
        {0, "Zero KB"},   {1, "1 byte"},       {999, "999 bytes"},      {1000, "1 KB"},          {1234, "1 KB"},
        {999999, "1 MB"}, {1500000, "1.5 MB"}, {1234567890, "1.23 GB"}, {1000000000000, "1 TB"}, {-1500000, "-1.5 MB"},
    };
    // The Linux layout's sizes read the same in English (en_US).
    for (const auto &[bytes, text] : cases) {
        EXPECT_EQ(platform::formatByteCount(bytes), QString::fromUtf8(text)) << bytes;
        EXPECT_EQ(platform::formatLocalByteCount(bytes), QString::fromUtf8(text)) << bytes;
    }
    EXPECT_EQ(platform::formatLocalByteCount(std::numeric_limits<std::int64_t>::max()), QStringLiteral("9.22 EB"));
    EXPECT_EQ(platform::formatLocalByteCount(std::numeric_limits<std::int64_t>::min()), QStringLiteral("-9.22 EB"));
}

TEST(DateFormattingTest, MediumDateWithoutTime) {
    const QDateTime date(QDate(2026, 12, 16), QTime(15, 30), Qt::LocalTime);
    EXPECT_EQ(platform::formatMediumDate(date), QStringLiteral("Dec 16, 2026"));
}

TEST(NameOrderTest, CaseSensitiveScalarOrder) {
    EXPECT_TRUE(nameLess(QStringLiteral("Zoo"), QStringLiteral("apple")));
    EXPECT_TRUE(nameLess(QStringLiteral("a"), QStringLiteral("ab")));
    // A composed and a decomposed é are the same name.
    EXPECT_FALSE(nameLess(QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301")));
    EXPECT_FALSE(nameLess(QStringLiteral("cafe\u0301"), QStringLiteral("caf\u00e9")));
    // Scalar order, not UTF-16 order: U+FF01 sorts before U+1F600.
    EXPECT_TRUE(nameLess(QStringLiteral("\uff01"), QString::fromUcs4(U"\U0001F600")));
}

// The sort reads most names as their path's bytes; its order must be the
// plain stable sort by the names shown, whatever mix of names it is given.
TEST(NameOrderTest, SortByNameIsTheStableOrderOfTheNamesShown) {
    const char *const components[] = {"zeta",     "Alpha", "alpha", "caf\xc3\xa9",      "cafe\xcc\x81",
                                      "\xff\xfe", "b",     "B.app", "\xf0\x9f\x98\x80", "\xef\xbc\x81"};
    std::vector<FileItem> items;
    std::uint64_t state = 12345;
    for (int i = 0; i < 300; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        FileItem item;
        item.id = FileItem::nextId();
        item.path = "/folder" + std::to_string(i % 7) + "/" + components[(state >> 33) % std::size(components)];
        // Now and then a given name that differs from the path (a bundle's display name).
        if ((state >> 20) % 9 == 0)
            item.setName(QStringLiteral("Shown %1").arg((state >> 40) % 5));
        items.push_back(std::move(item));
    }
    auto expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const FileItem &a, const FileItem &b) { return nameLess(a.name(), b.name()); });
    sortByName(items);
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].id, expected[i].id) << i << " " << items[i].name().toStdString();
}

class BundleReaderTest : public ::testing::Test {
protected:
    fixtures::TempDir dir;
    fixtures::HomeBuilder home{dir.path()};
};

TEST_F(BundleReaderTest, NameFallbacks) {
    struct Case {
        const char *file;
        fixtures::BundleSpec recipe;
        const char *expectedName;
    };
    const Case cases[] = {
        {"A.app", {.identifier = "com.a", .displayName = "Foo", .bundleName = "Bar"}, "Foo"},
        {"B.app", {.identifier = "com.b", .bundleName = "Bar"}, "Bar"},
        {"My Tool.app", {.identifier = "com.c"}, "My Tool"},
        {"D.app", {.identifier = "com.d", .displayName = "Foo", .binaryPlist = true}, "Foo"},
        {"E.app",
         {.identifier = "com.e", .displayName = "Foo", .localizedName = QStringLiteral("Fü \"x\"")},
         "Fü \"x\""},
        {"F.app", {.identifier = "", .displayName = ""}, ""},
    };
    for (const auto &c : cases) {
        const auto app = appInfoFromBundle(home.bundle(fs::path("Applications") / c.file, c.recipe));
        ASSERT_TRUE(app) << c.file;
        EXPECT_EQ(app->name, QString::fromUtf8(c.expectedName)) << c.file;
        EXPECT_EQ(app->path, home.at(fs::path("Applications") / c.file));
        EXPECT_TRUE(app->icon.has_value());
        EXPECT_FALSE(app->version.has_value());
        EXPECT_TRUE(app->lastUsed.has_value());
    }
}

TEST_F(BundleReaderTest, IdentityVersionIconAndEquality) {
    const auto path =
        home.bundle("Applications/Foo.app", {.identifier = "com.Foo.App", .version = "1.2", .withIcon = true});
    const auto first = appInfoFromBundle(path);
    const auto second = appInfoFromBundle(path.native() + "/");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->appId, QStringLiteral("com.Foo.App"));
    EXPECT_EQ(first->version, QStringLiteral("1.2"));
    EXPECT_EQ(first->icon->size(), QSize(32, 32));
    EXPECT_EQ(second->path, path);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(*first, *first);
}

TEST_F(BundleReaderTest, BrokenBundlesYieldNothing) {
    home.bundle("Applications/NoId.app", {.displayName = "NoId"});
    home.file("Applications/Plain.app", 10);
    home.folder("Applications/Empty.app");
    const std::pair<const char *, std::string> garbage[] = {
        {"Garbage.app", std::string("\x00\x01\xff garbage", 12)},
        {"Truncated.app", "<?xml version=\"1.0\"?><plist><dict><key>CFBundleIdentifier</key><str"},
        {"Binary.app", "bplist00\xff\xff\xff\xff"},
        {"NotDict.app", "<?xml version=\"1.0\"?><plist><array><string>x</string></array></plist>"},
        {"WrongType.app",
         "<?xml version=\"1.0\"?><plist><dict><key>CFBundleIdentifier</key><integer>3</integer></dict></plist>"},
    };
    for (const auto &[name, bytes] : garbage) {
        const auto plist = home.at(fs::path("Applications") / name / "Contents/Info.plist");
        fs::create_directories(plist.parent_path());
        std::ofstream(plist, std::ios::binary) << bytes;
    }
    // A file far larger than any Info.plist is not read.
    fixtures::writeFile(home.at("Applications/Huge.app/Contents/Info.plist"), 9 * 1024 * 1024);
    for (const char *name : {"NoId.app", "Plain.app", "Empty.app", "Garbage.app", "Truncated.app", "Binary.app",
                             "NotDict.app", "WrongType.app", "Huge.app", "Missing.app"})
        EXPECT_FALSE(appInfoFromBundle(home.at(fs::path("Applications") / name))) << name;
}

TEST_F(BundleReaderTest, WrongTypedNameFallsBack) {
    const auto plist = home.at("Applications/Typed.app/Contents/Info.plist");
    fs::create_directories(plist.parent_path());
    std::ofstream(plist) << "<?xml version=\"1.0\"?><plist><dict><key>CFBundleIdentifier</key><string>com.t</string>"
                            "<key>CFBundleDisplayName</key><integer>4</integer><key>CFBundleName</key><string>Typed"
                            "</string><key>CFBundleShortVersionString</key><real>1.5</real></dict></plist>";
    const auto app = appInfoFromBundle(home.at("Applications/Typed.app"));
    ASSERT_TRUE(app);
    EXPECT_EQ(app->name, QStringLiteral("Typed"));
    EXPECT_FALSE(app->version);
}

class MeasureTest : public BundleReaderTest {};

TEST_F(MeasureTest, FileItemSizes) {
    const auto file = home.file("f.bin", 1234);
    const auto item = FileItem::make(file, QStringLiteral("f.bin"), FileCategory::caches);
    EXPECT_EQ(item.size, 1234);
    EXPECT_EQ(item.formattedSize(), QStringLiteral("1 KB"));
    EXPECT_TRUE(item.dateModified);
    EXPECT_FALSE(item.formattedDateModified().isEmpty());

    home.file("folder/.hidden", 10);
    home.file("folder/Thing.app/Contents/inner", 20);
    EXPECT_EQ(FileItem::make(home.at("folder"), QStringLiteral("folder"), FileCategory::other).size, 30);
    EXPECT_EQ(directorySize(home.at("folder")), 30);

    home.file("big/blob", 5'000'000);
    const auto link = home.symlink("link", home.at("big"));
    const auto linkItem = FileItem::make(link, QStringLiteral("link"), FileCategory::other);
    EXPECT_LT(linkItem.size, 1000);
    EXPECT_EQ(directorySize(home.at("folder/with-link")), 0);
}

TEST_F(MeasureTest, VanishedPathAndIdentity) {
    const auto gone = FileItem::make(home.at("nothing"), QStringLiteral("nothing"), FileCategory::logs);
    EXPECT_EQ(gone.size, 0);
    EXPECT_FALSE(gone.dateModified);
    EXPECT_FALSE(gone.dateCreated);
    EXPECT_TRUE(gone.formattedDateModified().isEmpty());
    EXPECT_EQ(gone.formattedSize(), QStringLiteral("Zero KB"));
    const auto again = FileItem::make(home.at("nothing"), QStringLiteral("nothing"), FileCategory::logs);
    EXPECT_NE(gone, again);
    EXPECT_EQ(gone.path, again.path);
}

TEST_F(MeasureTest, DeeperThanPathMaxAndUnreadableFolders) {
    // 600 levels of 10-byte names: far beyond PATH_MAX.
    std::string relative = "deep";
    fs::create_directories(home.at("deep"));
    int fd = ::open(home.at("deep").c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(::mkdirat(fd, "level-xxxx", 0755), 0);
        const int next = ::openat(fd, "level-xxxx", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    const int file = ::openat(fd, "leaf", O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(::write(file, "12345", 5), 5);
    ::close(file);
    ::close(fd);
    EXPECT_EQ(directorySize(home.at("deep")), 5);
    // Removing needs the same care: std::filesystem fails beyond PATH_MAX.
    fd = ::open(home.at("deep").c_str(), O_RDONLY | O_DIRECTORY);
    std::vector<int> fds{fd};
    for (int i = 0; i < 600; ++i)
        fds.push_back(::openat(fds.back(), "level-xxxx", O_RDONLY | O_DIRECTORY));
    ::unlinkat(fds.back(), "leaf", 0);
    for (int i = 600; i > 0; --i) {
        ::close(fds[size_t(i)]);
        ::unlinkat(fds[size_t(i - 1)], "level-xxxx", AT_REMOVEDIR);
    }
    ::close(fds[0]);
}

// Unreadable folders: what can be read is measured and scanned, the rest skipped.
TEST(UnreadableAsUser, MeasuringAndScanningSkipUnreadableFolders) {
    fixtures::runAsUnprivilegedUser(
        [](const fs::path &dir) {
            fixtures::HomeBuilder root(dir);
            root.file("tree/readable", 5);
            root.file("tree/locked/hidden-size", 100);
            root.bundle("Foo.app", {.identifier = "com.foo.app"});
            fixtures::HomeBuilder home(dir / "home");
            home.withLibraryFolders();
            home.file("Library/Preferences/com.foo.app.plist", 1);
            home.file("Library/Caches/com.foo.app", 1);
            fs::permissions(dir / "tree/locked", fs::perms::none);
            fs::permissions(dir / "home/Library/Caches", fs::perms::none);
        },
        [](const fs::path &root) {
            EXPECT_EQ(directorySize(root / "tree"), 5);
            const auto app = appInfoFromBundle(root / "Foo.app");
            ASSERT_TRUE(app);
            const auto locations = Locations::forHome(root / "home", root / "none");
            const ExclusionMatcher matcher({});
            const auto results = runRelatedFileScan(*app, ScanContext{locations, matcher, {}, {}});
            ASSERT_TRUE(results.contains(FileCategory::preferences));
            EXPECT_FALSE(results.contains(FileCategory::caches));
        });
}
