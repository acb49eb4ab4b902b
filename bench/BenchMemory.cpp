// SPDX-License-Identifier: GPL-3.0-or-later
// What holding results costs in memory.
//
//   brushwick-bench-memory view-model DIR [--items N]
//       The peak resident memory the view model adds while it holds the result
//       of a deep scan that finds N items (default 100,000) in a generated
//       tree kept in DIR; prints results-rss-100k-mib (for the default N).
//   brushwick-bench-memory cli-leftovers HOME
//       The peak resident memory of `brushwick-cli leftovers --csv` on HOME,
//       output thrown away; prints cli-leftovers-rss-mib.
#include "app/MainViewModel.h"
#include "app/State.h"
#include "engine/Locations.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/TreeWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writing 5 to clear_refs makes the kernel lower this process's peak (VmHWM) to its present
// resident size. Without it the later peak reading could still be one reached while making the
// home or during the first scan. The stream is a temporary, so the write is flushed before the
// function returns.
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Returns the number after `field` in /proc/self/status, in KiB as the kernel prints it. `field`
// has to carry its colon, because parsing starts right behind the matched prefix: "VmRSS:" on the
// line "VmRSS:   51234 kB" gives 51234. A field that isn't found gives 0.
long statusKib(const char *field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::atol(line.c_str() + length);
    }
    return 0;
}

// The home: one application, one file the related-file scan finds, and
// `items` files spread over folders the deep scan walks, each named after
// the application (so each is one found item) in folders that are not.
void makeHome(const fs::path &home, size_t items) {
    fixtures::HomeBuilder builder(home);
    builder.withLibraryFolders();
    fixtures::BundleSpec bundle;
    bundle.identifier = QStringLiteral("com.example.memapp");
    bundle.bundleName = QStringLiteral("Memapp");
    bundle.version = QStringLiteral("1.0");
    builder.bundle("Applications/Memapp.app", bundle);
    builder.file("Library/Preferences/com.example.memapp.plist", 400);
    fixtures::TreeWriter writer;
    // A fixed seed, so a home made again with the same count gets the same names and sizes.
    fixtures::SeededRandom random{7};
    constexpr size_t perFolder = 1000;
    const fs::path data = builder.folder("Documents/Data");
    const int dataFd = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `made` runs on across folders, which keeps the number in each file name unique. For 2,500
    // items, Store 0 and Store 1 get 1,000 files each and Store 2 the last 500.
    for (size_t made = 0, folder = 0; made < items; ++folder) {
        const int fd = writer.folder(dataFd, "Store " + std::to_string(folder));
        for (size_t i = 0; i < perFolder && made < items; ++i, ++made) {
            char name[96];
            std::snprintf(name, sizeof name, "memapp-cache-%07zu-%016llx.bin", made,
                          static_cast<unsigned long long>(random.next()));
            writer.sparseFile(fd, name, std::int64_t(random.below(1 << 20)));
        }
        ::close(fd);
    }
    ::close(dataFd);
}

int viewModel(const fs::path &dir, size_t items) {
    const fs::path home = dir / "home";
    // The stamp carries the item count and is written after makeHome returns, so a home of another
    // size, or one left half made, is not reused.
    const fs::path stamp = dir / ("ready-" + std::to_string(items));
    if (!fs::exists(stamp)) {
        // Clears all of `dir`, including the config and state folders of earlier runs, so `dir`
        // must hold nothing worth keeping.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::fprintf(stderr, "making a home with %zu matching files in %s\n", items, dir.c_str());
        makeHome(home, items);
        std::ofstream(stamp) << "1\n";
    }
    // Set before the view model exists, so that what it looks up through these variables lies
    // below `dir` and not in the user's own home.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local" / "share").c_str(), 1);
    setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);

    // Nothing here creates the second folder, so no system application joins the one made by
    // makeHome.
    app::MainViewModel vm(engine::Locations::forHome(home, dir / "no-system-applications"));
    vm.refreshInstalledApps();
    // Runs the event loop until `done` holds, for at most ten minutes. `done` is called many
    // times, and once more at the end to give the result, so it must have no side effects.
    const auto wait = [&](auto done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    };
    if (vm.installedApps().empty()) {
        std::fprintf(stderr, "brushwick-bench-memory: the application is not listed\n");
        return 1;
    }
    const auto app = vm.installedApps().front();
    vm.pickApp(app);
    if (!wait([&] { return vm.state().is<app::State::Scanned>(); })) {
        std::fprintf(stderr, "brushwick-bench-memory: the related-file scan did not finish\n");
        return 1;
    }
    // From here on, only what the deep scan's result adds.
    QCoreApplication::processEvents();
    // The baseline is read just before the peak is reset, so both start from nearly the same size
    // and their difference is what the deep scan adds.
    const long before = statusKib("VmRSS:");
    resetPeakMemory();
    vm.startDeepScan();
    // Counts the files over all categories, but gives 0 while a scan is running, so partial
    // results can't end the wait early.
    const auto found = [&] {
        const auto *scanned = vm.state().as<app::State::Scanned>();
        if (!scanned || vm.isScanning())
            return size_t(0);
        size_t count = 0;
        for (const auto &[category, list] : scanned->files)
            count += list.size();
        return count;
    };
    // The related-file scan has already left one file in the state, so just a count above 1 shows
    // that the deep scan's result has arrived.
    if (!wait([&] { return found() > 1; })) {
        std::fprintf(stderr, "brushwick-bench-memory: the deep scan did not finish\n");
        return 1;
    }
    QCoreApplication::processEvents();
    const long peak = statusKib("VmHWM:");
    const long held = statusKib("VmRSS:");
    // Both figures are in KiB, hence the factor of 1024: a peak 51,200 KiB above the baseline with
    // 100,001 files found is about 524 bytes an item.
    std::fprintf(stderr,
                 "  %zu items: %ld KiB before, peak %ld KiB, %ld KiB held after (%.0f bytes an item at the peak)\n",
                 found(), before, peak, held, double(peak - before) * 1024.0 / double(found()));
    // Another item count goes into the metric's name, such as results-rss-5000-mib, so its figure
    // can't be mistaken for the default one.
    if (items == 100000)
        std::printf("results-rss-100k-mib %.1f\n", double(peak - before) / 1024.0);
    else
        std::printf("results-rss-%zu-mib %.1f\n", items, double(peak - before) / 1024.0);
    return 0;
}

int cliLeftovers(const fs::path &home) {
    // A non-empty BRUSHWICK_CLI chooses the binary to measure; otherwise it is the path compiled
    // in.
    const std::string cli = [] {
        const char *override = std::getenv("BRUSHWICK_CLI");
        return std::string(override && *override ? override : BRUSHWICK_CLI_BUILT);
    }();
    QTemporaryDir scratch;
    // The child leaves through execl or _exit, neither of which runs destructors, so the scratch
    // folder is removed by the parent alone, after the wait.
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (scratch.path().toStdString() + "/config").c_str(), 1);
        setenv("XDG_STATE_HOME", (scratch.path().toStdString() + "/state").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / ".local" / "share").c_str(), 1);
        ::execl(cli.c_str(), cli.c_str(), "leftovers", "--csv", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // Exit statuses 0 and 1 both count as a finished run. Death by a signal, or the 127 the child
    // gives when execl fails, does not.
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "brushwick-bench-memory: brushwick-cli leftovers failed\n");
        return 1;
    }
    // Linux reports ru_maxrss in KiB, so 153,600 prints as 150.0.
    std::printf("cli-leftovers-rss-mib %.1f\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: brushwick-bench-memory view-model DIR [--items N] | "
                         "brushwick-bench-memory cli-leftovers HOME\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    // Made absolute because the path ends up in HOME and the XDG variables.
    const fs::path dir = fs::absolute(argv[2]);
    if (mode == "cli-leftovers" && argc == 3)
        return cliLeftovers(dir);
    if (mode != "view-model")
        return usage();
    size_t items = 100000;
    // Text that isn't a number parses as 0, which the check below turns into the usage message.
    if (argc == 5 && std::strcmp(argv[3], "--items") == 0)
        items = std::strtoull(argv[4], nullptr, 10);
    else if (argc != 3)
        return usage();
    if (items == 0)
        return usage();
    QCoreApplication application(argc, argv);
    return viewModel(dir, items);
}
