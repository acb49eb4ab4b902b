// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the window shows its sidebar rows for 300 installed bundles, each
// with a realistic icon (a 512-pixel PNG in its .icns). The budget is 200 ms
// from creating the window to the first paint of the list with its rows.
//
//   brushwick-sidebar-bench [--bundles N] [--runs N] [--keep DIR]
#include "app/AppStats.h"
#include "app/MainViewModel.h"
#include "shell/AppShell.h"
#include "shell/MainWindow.h"
#include "tests/support/HomeBuilder.h"
#include "views/AppIconLoader.h"
#include "views/ContentView.h"
#include "views/InstalledAppListView.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QListView>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Decides just the word "within" or "OVER" in the last line; going over the budget doesn't change
// the exit status.
constexpr double kBudgetMs = 200;

// An .icns holding one 512-pixel PNG ("ic09") of noisy content, so it costs
// what a real icon costs to read and decode.
QByteArray realisticIcns(quint32 seed) {
    QImage image(512, 512, QImage::Format_ARGB32);
    // Seeded, so the same icon has the same pixels in each set of bundles. The random part of the
    // blue channel keeps the PNG from compressing to almost nothing.
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba((x + seed) & 0xff, (y * 3) & 0xff, random.bounded(64) + (x ^ y) % 128, 255);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Lengths in an .icns are big-endian: 0x00012345 becomes the bytes 00 01 23 45.
    const auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    // Both lengths include their own 8-byte header of type and length: a PNG of 1,000 bytes gives
    // an element of 1,008 and a file of 1,016.
    const QByteArray element = QByteArray("ic09") + be32(quint32(png.size() + 8)) + png;
    return QByteArray("icns") + be32(quint32(element.size() + 8)) + element;
}

void makeBundles(const fs::path &home, int count) {
    fixtures::HomeBuilder builder(home);
    builder.withLibraryFolders();
    // A handful of distinct icons is enough: each bundle still reads and decodes its own file.
    std::vector<QByteArray> icons;
    for (quint32 i = 0; i < 8; ++i)
        icons.push_back(realisticIcns(i));
    for (int i = 0; i < count; ++i) {
        // Padded to three digits, so that sorting by name keeps number order: 7 becomes "Bench App
        // 007".
        const QString name = QStringLiteral("Bench App %1").arg(i, 3, 10, QLatin1Char('0'));
        // Every third bundle goes to the folder that main passes as the system one: of 300, 100
        // land there and 200 in the home's Applications.
        const fs::path bundle =
            builder.bundle(fs::path(i % 3 == 0 ? "SystemApplications" : "Applications") / (name.toStdString() + ".app"),
                           {.identifier = QStringLiteral("com.bench.app%1").arg(i),
                            .displayName = name,
                            .bundleName = {},
                            .version = QStringLiteral("1.%1").arg(i),
                            .binaryPlist = false,
                            .withIcon = true,
                            .localizedName = {}});
        // The builder's small icon is replaced by a realistic one.
        const QByteArray &icon = icons[size_t(i) % icons.size()];
        // Has to follow builder.bundle, which makes the Resources folder and the icon that this
        // truncates and overwrites.
        std::ofstream(bundle / "Contents/Resources/AppIcon.icns", std::ios::binary)
            .write(icon.constData(), icon.size());
    }
}

// Paint events of the list's viewport, counted once it has rows.
class FirstRowsPaint : public QObject {
public:
    // A list view paints on its viewport, so the filter sits there and not on the list itself.
    explicit FirstRowsPaint(QListView *list) : list_(list) { list->viewport()->installEventFilter(this); }
    // Set once and never cleared, so each run needs its own watcher.
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // A window may paint its list while still empty; such a paint doesn't count.
        if (event->type() == QEvent::Paint && list_->model()->rowCount() > 0)
            painted = true;
        // Lets the event through, so the list still paints. The flag is therefore set just before
        // the painting is done.
        return false;
    }

private:
    QListView *list_;
};

// Takes a copy, so the caller's order survives the sort. An even count averages the middle two:
// 10, 20, 30, 40 gives 25. `values` must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv) {
    int bundles = 300;
    int runs = 7;
    const char *keep = nullptr;
    for (int i = 1; i < argc; ++i) {
        // An option that lacks its value fails this test and ends in the usage message.
        if (!std::strcmp(argv[i], "--bundles") && i + 1 < argc)
            bundles = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc)
            keep = argv[++i];
        else {
            std::fprintf(stderr, "usage: brushwick-sidebar-bench [--bundles N] [--runs N] [--keep DIR]\n");
            return 2;
        }
    }
    // Qt picks its platform when the QApplication is constructed, so this has to come before it.
    // With a display present the real platform is measured.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    const fs::path root = keep ? fs::path(keep) : fs::path(scratch.path().toStdString());
    // Settings and statistics stay inside the scratch folder.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root / "config").native()));
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QApplication::setApplicationName(QStringLiteral("Brushwick"));

    const fs::path home = root / "home";
    // A kept folder isn't filled again, so `--bundles` must match the number it was made with, or
    // the row check below ends the run with 1.
    if (!fs::exists(home / "Applications"))
        makeBundles(home, bundles);
    const auto locations = engine::Locations::forHome(home, home / "SystemApplications");
    std::printf("sidebar: %d bundles with 512-pixel icons, %d runs\n", bundles, runs);

    std::vector<double> rows;
    std::vector<double> icons;
    for (int run = 0; run < runs; ++run) {
        // The view model holds a bare pointer to the statistics, and the shell is given the
        // settings, statistics and view model. Locals are destroyed in reverse order, so this
        // order of declaration keeps each alive for its users.
        QSettings settings(QString::fromStdString((root / "settings.ini").native()), QSettings::IniFormat);
        auto stats = app::AppStats::load();
        // Started after the settings and statistics are loaded, so their cost isn't part of the
        // figures.
        QElapsedTimer timer;
        timer.start();
        app::MainViewModel vm(locations, app::MainViewModelOptions{.stats = stats.get(), .installedAppIcons = false});
        shell::AppShell shell(vm, *stats, settings, {.services = {}, .watchPortal = false});
        // Attached before shell.start(), so that the first paint with rows can't be missed.
        FirstRowsPaint watch(shell.window().content()->sidebar()->list());
        const double built = timer.nsecsElapsed() / 1e6;
        shell.start();
        const double started = timer.nsecsElapsed() / 1e6;
        // Gives up after ten seconds; the time is then recorded as about 10,000 ms.
        while (!watch.painted && timer.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = timer.nsecsElapsed() / 1e6;
        // Then the icons of the rows on show.
        auto *list = shell.window().content()->sidebar()->list();
        // Counts the rows that touch the viewport, so one cut off at the edge is included.
        const auto &model = *list->model();
        int visible = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            visible += list->visualRect(model.index(row, 0)).intersects(list->viewport()->rect()) ? 1 : 0;
        const auto *loader = shell.window().content()->iconLoader();
        // Takes the rows on show to be the first `visible` applications, so the list must be at
        // its top and in the order of installedApps(). The limit of 20 seconds runs from the same
        // start as the rows' time.
        while (timer.elapsed() < 20000) {
            int pending = 0;
            for (int row = 0; row < visible; ++row)
                pending += loader->isPending(vm.installedApps()[size_t(row)].path) ? 1 : 0;
            if (pending == 0)
                break;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Measured from the start of the run, so it includes the time until the rows were painted.
        icons.push_back(timer.nsecsElapsed() / 1e6);
        // A list with the wrong number of rows would give a time that can't be compared, so the
        // whole bench stops here.
        if (shell.window().content()->sidebar()->list()->model()->rowCount() != bundles) {
            std::fprintf(stderr, "expected %d rows, saw %d\n", bundles,
                         shell.window().content()->sidebar()->list()->model()->rowCount());
            return 1;
        }
        rows.push_back(ms);
        std::printf("  run %d: window built %.1f, started %.1f, rows painted %.1f ms; icons of the %d rows on show "
                    "after %.1f ms\n",
                    run + 1, built, started, ms, visible, icons.back());
    }
    std::printf("icons-shown-ms median %.1f\n", median(icons));
    const double med = median(rows);
    std::printf("rows-shown-ms median %.1f, worst %.1f, budget %.0f: %s\n", med,
                *std::max_element(rows.begin(), rows.end()), kBudgetMs, med <= kBudgetMs ? "within" : "OVER");
    return 0;
}
