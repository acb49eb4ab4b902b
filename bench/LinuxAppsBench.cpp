// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/LinuxAppsBench.h"

#include "engine/HomeLayout.h"
#include "tests/support/LinuxSystem.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

namespace {
// Both the number of entries made and the number the listing is checked against. The .ready file
// doesn't record it, so after changing it delete the old linux-apps folder.
constexpr int kEntries = 300;

void makeSystem(fixtures::LinuxSystem &sys) {
    // Written as the last step of making the system, so one that was interrupted is made again.
    const fs::path ready = sys.root() / ".ready";
    if (fs::exists(ready))
        return;
    QImage big(256, 256, QImage::Format_ARGB32);
    QImage small(48, 48, QImage::Format_ARGB32);
    for (int i = 0; i < kEntries; ++i) {
        // The identifier ties the parts together: App 40 is org.vendor3.App40, which names the
        // desktop entry, the Icon= value, both PNG files and the path the package app40 lists.
        // Change it in one place and the icon or the owning package is no longer found.
        const std::string id = "org.vendor" + std::to_string(i % 37) + ".App" + std::to_string(i);
        const std::string name = i % 10 == 0
                                     ? "Name=App " + std::to_string(i) + "\nName[de]=Anwendung " + std::to_string(i)
                                     : "Name=App " + std::to_string(i);
        sys.systemEntry(id + ".desktop", "Type=Application\nVersion=1.0\n" + name + "\nExec=app" + std::to_string(i) +
                                             " %U\nIcon=" + id + "\nCategories=Utility;\n");
        // The hue follows the index, and 300 entries stay below 360, so no two applications share
        // an icon's colour.
        big.fill(QColor::fromHsv(i % 360, 200, 200));
        small.fill(QColor::fromHsv(i % 360, 200, 120));
        const fs::path hicolor = sys.usrShare() / "icons/hicolor";
        fs::create_directories(hicolor / "256x256/apps");
        fs::create_directories(hicolor / "48x48/apps");
        big.save(QString::fromStdString((hicolor / "256x256/apps" / (id + ".png")).native()), "PNG");
        small.save(QString::fromStdString((hicolor / "48x48/apps" / (id + ".png")).native()), "PNG");
        sys.dpkgPackage("app" + std::to_string(i), "1:" + std::to_string(i) + ".0-1",
                        {"/usr/share/applications/" + id + ".desktop", "/usr/bin/app" + std::to_string(i)});
    }
    // The packages without desktop entries that any system has.
    for (int i = 0; i < 600; ++i)
        sys.dpkgPackage("lib" + std::to_string(i), "2.0-" + std::to_string(i),
                        {"/usr/lib/x86_64-linux-gnu/lib" + std::to_string(i) + ".so.1"});
    std::ofstream(ready) << "ok\n";
}
} // namespace

// The list is shown before its icons: a listing finds each icon's files, and
// the window reads the icons of the rows on show off the main thread, one by
// one. linux-apps-ms is the time until the first screenful has its icons;
// linux-apps-all-icons-ms the time until every row has one.
void benchLinuxApps(const fs::path &dir, int runs) {
    constexpr int kRowsOnShow = 15;
    constexpr int kIconSide = 88;
    fixtures::LinuxSystem sys(dir / "linux-apps");
    makeSystem(sys);
    const auto locations = sys.locations();
    std::vector<double> screenful;
    std::vector<double> all;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    // One pass more than `runs`, since pass 0 isn't recorded. `runs` must be at least 1 and the
    // listing at least 15 long, or the medians below would index empty lists.
    for (int i = 0; i <= runs; ++i) {
        const auto start = Clock::now();
        const auto apps = engine::installedApps(locations, false);
        // A wrong count is reported but doesn't stop the bench; the times are still printed.
        if (apps.size() != size_t(kEntries))
            std::fprintf(stderr, "brushwick-bench: listed %zu of %d applications\n", apps.size(), kEntries);
        int blank = 0;
        for (size_t row = 0; row < apps.size(); ++row) {
            // Icons are read one after another on this thread, in list order. One that comes back
            // null is counted as blank, and its time still goes into the total.
            if (engine::appIconImage(apps[row], kIconSide).isNull())
                ++blank;
            // True after the fifteenth icon, row 14. The clock started before the listing, so both
            // figures include the time to list.
            if (row + 1 == size_t(kRowsOnShow) && i > 0)
                screenful.push_back(ms(start));
        }
        if (blank > 0)
            std::fprintf(stderr, "brushwick-bench: %d icons did not read\n", blank);
        if (i > 0) // the first run warms the cache
            all.push_back(ms(start));
    }
    std::sort(screenful.begin(), screenful.end());
    std::sort(all.begin(), all.end());
    // With an even number of runs this is the upper of the two middle values: the third of four.
    std::printf("linux-apps-ms %.0f\n", screenful[screenful.size() / 2]);
    std::printf("linux-apps-all-icons-ms %.0f\n", all[all.size() / 2]);
    std::fflush(stdout);
}

} // namespace bench
