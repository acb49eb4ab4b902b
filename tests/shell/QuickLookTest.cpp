// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PreviewContent.h"
#include "shell/QuickLookService.h"
#include "tests/support/PropertyListWriter.h"
#include "tests/support/TestHome.h"
#include "views/ElidedLabel.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <fstream>

using shell::PreviewContent;
namespace fs = std::filesystem;

namespace {
void write(const fs::path &path, const std::string &bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileUrlCatcher : public QObject {
    Q_OBJECT
public:
    FileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};
} // namespace

class PreviewContentTest : public ::testing::Test {
protected:
    fixtures::TempDir dir;
};

TEST_F(PreviewContentTest, EachKindIsReadBoundedAndNothingRuns) {
    const fs::path root = dir.path();
    write(root / "notes.txt", "hello\nworld\n");
    write(root / "run.sh", "#!/bin/sh\necho hi\n");
    fs::permissions(root / "run.sh", fs::perms::owner_all);
    write(root / "huge.log", std::string(PreviewContent::kTextLimit + 10, 'x'));
    write(root / "blob.bin", std::string("\x7f"
                                         "ELF\0\1\2\3",
                                         8) +
                                 std::string(10000, '\0'));
    write(root / "doc.pdf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
    write(root / "tool.desktop", "[Desktop Entry]\nType=Application\nExec=touch " + (root / "ran").native() + "\n");
    const QVariantMap plist{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.foo.app")},
                            {QStringLiteral("Count"), 3}};
    ASSERT_TRUE(fixtures::writePropertyList(root / "xml.plist", plist, false));
    ASSERT_TRUE(fixtures::writePropertyList(root / "com.foo.app.plist", plist, true));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((root / "pic.png").native())));
    write(root / "folder/a.txt", std::string(1500, 'a'));
    write(root / "folder/sub/b", std::string(2000000, 'b'));
    write(root / "small/empty", "");
    write(root / "small/note", std::string(53, 'n'));

    struct Case {
        const char *name;
        PreviewContent::Kind kind;
        const char *contains;
        bool truncated;
    };
    using K = PreviewContent::Kind;
    const std::vector<Case> cases = {
        {"notes.txt", K::text, "hello\nworld", false},
        {"run.sh", K::text, "echo hi", false}, // shown, never run
        {"tool.desktop", K::text, "Exec=touch", false},
        {"huge.log", K::text, "xxxx", true},
        {"blob.bin", K::text, "00000000  7f 45 4c 46", true},
        {"doc.pdf", K::external, "", false},
        {"xml.plist", K::text, "CFBundleIdentifier = com.foo.app", false},
        {"com.foo.app.plist", K::text, "Count = 3", false}, // binary property list
        {"pic.png", K::image, "", false},
        {"folder", K::text, "2 KB        a.txt\n2 MB        sub/", false},
        {"small", K::text, "0 bytes     empty\n53 bytes    note", false}, // one unit beside the other
        {"gone", K::missing, "no longer there", false},
    };
    for (const auto &c : cases) {
        const PreviewContent content = shell::readPreviewContent(root / c.name);
        EXPECT_EQ(content.kind, c.kind) << c.name;
        EXPECT_TRUE(content.text.contains(QString::fromUtf8(c.contains)))
            << c.name << ": " << content.text.left(200).toStdString();
        EXPECT_EQ(content.truncated, c.truncated) << c.name;
        EXPECT_LE(content.text.size(), PreviewContent::kTextLimit + 1000) << c.name;
    }
    EXPECT_EQ(shell::readPreviewContent(root / "pic.png").image.size(), QSize(4, 3));
    EXPECT_FALSE(fs::exists(root / "ran"));
}

// A folder's listing writes sizes as the window does: in the Linux layout
// with the numbers of the user's locale, in the macOS layout its own way.
TEST_F(PreviewContentTest, AFoldersSizesFollowTheLayout) {
    const fs::path folder = dir.path() / "listed";
    write(folder / "big", "");
    fs::resize_file(folder / "big", 2'500'000);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString linuxListing = shell::readPreviewContent(folder, {}, engine::Layout::linuxDesktop).text;
    const QString macosListing = shell::readPreviewContent(folder, {}, engine::Layout::macos).text;
    QLocale::setDefault(before);
    EXPECT_TRUE(linuxListing.contains(QStringLiteral("2,5 MB")) || linuxListing.contains(QStringLiteral("2,5\u00a0MB")))
        << linuxListing.toStdString();
    EXPECT_TRUE(macosListing.contains(QStringLiteral("2.5 MB"))) << macosListing.toStdString();
}

TEST_F(PreviewContentTest, ServiceShowsTextInItsWindowAndHandsDocumentsToTheViewer) {
    write(dir.path() / "a.txt", "first");
    write(dir.path() / "b.pdf", "%PDF-1.4\n");
    FileUrlCatcher viewer;
    auto &service = shell::QuickLookService::shared();
    QSignalSpy shown(&service, &shell::QuickLookService::shown);

    service.preview({dir.path() / "a.txt"});
    ASSERT_TRUE(fixtures::waitUntil([&] { return shown.count() == 1; }));
    ASSERT_TRUE(service.window());
    EXPECT_EQ(service.window()->findChild<views::ElidedLabel *>(QStringLiteral("previewTitle"))->text(),
              QStringLiteral("a.txt"));
    EXPECT_EQ(service.window()->findChild<QPlainTextEdit *>(QStringLiteral("previewText"))->toPlainText(),
              QStringLiteral("first"));
    EXPECT_TRUE(viewer.urls.isEmpty());

    // A second preview replaces the list; a document goes to the default viewer.
    service.preview({dir.path() / "b.pdf"});
    EXPECT_EQ(service.urls(), (std::vector<fs::path>{dir.path() / "b.pdf"}));
    ASSERT_TRUE(fixtures::waitUntil([&] { return shown.count() == 2; }));
    EXPECT_EQ(viewer.urls, (QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString((dir.path() / "b.pdf").native()))}));
}

// A name with control characters titles the preview on one line, with
// escapes; a folder's listing shows its entries the same way.
TEST_F(PreviewContentTest, ControlCharactersInNamesAreShownEscaped) {
    const fs::path folder = dir.path() / "two\nlines\x1b";
    write(folder / "a\tb", "12");
    auto &service = shell::QuickLookService::shared();
    QSignalSpy shown(&service, &shell::QuickLookService::shown);
    service.preview({folder});
    ASSERT_TRUE(fixtures::waitUntil([&] { return shown.count() == 1; }));
    ASSERT_TRUE(service.window());
    EXPECT_EQ(service.window()->findChild<views::ElidedLabel *>(QStringLiteral("previewTitle"))->text(),
              QStringLiteral("two\\nlines\\x1b"));
    EXPECT_EQ(service.window()->windowTitle(), QStringLiteral("two\\nlines\\x1b"));
    EXPECT_EQ(service.window()->findChild<QPlainTextEdit *>(QStringLiteral("previewText"))->toPlainText(),
              QStringLiteral("2 bytes     a\\tb\n"));
}

#include "QuickLookTest.moc"
