// SPDX-License-Identifier: GPL-3.0-or-later
// What anyone running as the user can put where the Linux catalogue reads:
// icons that are no files, icons that refer elsewhere, and folders flooded
// with desktop entries. None may hang, crash or make a read without bound.
#include "engine/linux/DesktopEntries.h"
#include "engine/linux/IconLookup.h"
#include "engine/linux/LinuxCatalogue.h"
#include "tests/support/FileChecks.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace fs = std::filesystem;
using namespace engine;
using fixtures::writeText;

namespace {

const std::string kBlueSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                                "<rect width='16' height='16' fill='#0000ff'/></svg>";

std::string svgWithImage(const std::string &href) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='16' "
           "height='16'><rect width='16' height='16' fill='#0000ff'/><image width='4' height='4' xlink:href='" +
           href + "'/></svg>";
}

std::string pngDataUrl() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + bytes.toBase64().toStdString();
}

} // namespace

// Every case ends with an answer: the icon when it may be drawn, none when
// it is no regular file or names anything outside itself.
TEST(HostileLinuxInput, IconsThatAreNoFilesOrReferElsewhereAreNeverFollowed) {
    fixtures::TempDir dir;
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path png = dir.path() / "red.png";
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString(png.native()), "PNG"));
    }
    struct Case {
        const char *name;
        fs::path file;
        std::string svg; // written to `file` when not empty
        bool drawn;
    };
    const Case cases[] = {
        {"a plain SVG", dir.path() / "plain.svg", kBlueSquare, true},
        {"an SVG with an inline image", dir.path() / "inline.svg", svgWithImage(pngDataUrl()), true},
        {"a FIFO", fifo, {}, false},
        {"a FIFO named like an SVG", dir.path() / "fifo.svg", {}, false},
        {"a file of /proc", "/proc/self/status", {}, false},
        {"a device", "/dev/zero", {}, false},
        {"a folder", dir.path(), {}, false},
        {"an SVG whose image is a FIFO", dir.path() / "fifo-image.svg", svgWithImage(fifo.native()), false},
        {"an SVG whose image is a file URL", dir.path() / "url-image.svg", svgWithImage("file://" + png.native()),
         false},
        {"an SVG whose image is a relative file", dir.path() / "relative.svg", svgWithImage("red.png"), false},
        {"an SVG that is not XML", dir.path() / "broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect", false},
        // Drawing text needs fonts, which a command line (this test's
        // QCoreApplication) has none of: Qt would abort the process.
        {"an SVG with text, without a GUI", dir.path() / "text.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'><text x='1' y='20'>VLC</text></svg>", false},
    };
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.svg").c_str(), 0600), 0);
    for (const auto &c : cases) {
        if (!c.svg.empty())
            writeText(c.file, c.svg);
        const auto image = IconLookup::read({c.file}, 32);
        EXPECT_EQ(image.has_value(), c.drawn) << c.name;
        if (image) {
            EXPECT_EQ(image->pixel(16, 16), QColor(Qt::blue).rgb()) << c.name;
        }
    }
    // A refused candidate gives way to the next one.
    const auto next = IconLookup::read({fifo, dir.path() / "fifo-image.svg", png}, 32);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->pixel(4, 4), QColor(Qt::red).rgb());
}

// A data folder flooded with entries is read up to a bound, in time linear
// in what is read (also when they all claim one Flatpak app), and the rest is
// left out.
TEST(HostileLinuxInput, AFloodOfDesktopEntriesIsCutOff) {
    fixtures::TempDir dir;
    fixtures::LinuxSystem sys(dir.path());
    sys.systemEntry("real.desktop", "Type=Application\nName=Real\nExec=real\n");
    const fs::path flooded = sys.data() / "applications";
    fs::create_directories(flooded);
    const std::string entry = "[Desktop Entry]\nType=Application\nName=Flood\nExec=flood\nX-Flatpak=org.flood.App\n";
    for (int i = 0; i < 20050; ++i)
        writeText(flooded / ("flood-" + std::to_string(i) + ".desktop"), entry);

    const auto set = readDesktopEntries(sys.roots().xdg);
    std::size_t fromFlood = 0;
    bool realFound = false;
    for (const auto &record : set.entries) {
        fromFlood += record.id.starts_with("flood-");
        realFound = realFound || record.id == "real.desktop";
    }
    EXPECT_EQ(fromFlood, 20000u);
    EXPECT_TRUE(realFound) << "another data folder is read as usual";

    const auto apps = loadLinuxCatalogue(sys.roots(), {.icons = false}).apps;
    const auto flood =
        std::find_if(apps.begin(), apps.end(), [](const AppInfo &app) { return app.appId == "org.flood.App"; });
    ASSERT_NE(flood, apps.end());
    EXPECT_EQ(linuxFacts(*flood)->entryFiles.size(), 20000u);
    EXPECT_EQ(linuxFacts(*flood)->programs, std::vector<std::string>{"flood"});
}
