#include "bench/LinuxAppsBench.h"

#include "engine/linux/LinuxCatalogue.h"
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
constexpr int kEntries = 300;

void makeSystem(fixtures::LinuxSystem &sys) {
    const fs::path ready = sys.root() / ".ready";
    if (fs::exists(ready))
        return;
    QImage big(256, 256, QImage::Format_ARGB32);
    QImage small(48, 48, QImage::Format_ARGB32);
    for (int i = 0; i < kEntries; ++i) {
        const std::string id = "org.vendor" + std::to_string(i % 37) + ".App" + std::to_string(i);
        const std::string name = i % 10 == 0 ? "Name=App " + std::to_string(i) + "\nName[de]=Anwendung " + std::to_string(i)
                                             : "Name=App " + std::to_string(i);
        sys.systemEntry(id + ".desktop", "Type=Application\nVersion=1.0\n" + name + "\nExec=app" + std::to_string(i) +
                                             " %U\nIcon=" + id + "\nCategories=Utility;\n");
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

void benchLinuxApps(const fs::path &dir, int runs) {
    fixtures::LinuxSystem sys(dir / "linux-apps");
    makeSystem(sys);
    const auto roots = sys.roots();
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto apps = engine::listedApps(engine::loadLinuxCatalogue(roots));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (apps.size() != size_t(kEntries))
            std::fprintf(stderr, "brushwick-bench: listed %zu of %d applications\n", apps.size(), kEntries);
        if (i > 0) // the first run warms the cache
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("linux-apps-ms %.0f\n", times[times.size() / 2]);
    std::fflush(stdout);
}

} // namespace bench
