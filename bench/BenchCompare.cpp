// SPDX-License-Identifier: GPL-3.0-or-later
// Times our walks against du and find on one tree, in the same process, so
// both sides run on a warm cache. bench/compare is the entry point.
//
//   brushwick-bench compare DIR HEAVY [--runs N]  every comparison; DIR/home is the
//                                                 tree, HEAVY/home the leftover-heavy one
//   brushwick-bench make-heavy HEAVY ENTRIES      makes the leftover-heavy tree
//   brushwick-bench MODE DIR                      one run of our side (for profiling);
//                                                 MODE: measure, deep, leftover, bundles, linux-apps
//   brushwick-bench trash DIR [--runs N]          only the trash comparison
//
// The trash comparison runs the built brushwick-cli (BRUSHWICK_CLI overrides
// its path) on 5,000 fresh files, then gio trash on 5,000 more, in a sandbox
// below DIR with its own home, Trash and state folder. The sandbox's journal
// is kept between runs, so it fills up as a user's does.
#include "bench/LeftoverHeavyTree.h"
#include "bench/LinuxAppsBench.h"
#include "engine/Exclusions.h"
#include "engine/FileItem.h"
#include "engine/Locations.h"
#include "engine/ScanContext.h"
#include "engine/macos/BundleReader.h"
#include "engine/macos/DeepScan.h"
#include "engine/macos/LeftoverScan.h"
#include "engine/macos/SearchKeys.h"
#include "engine/macos/SystemBundlePrefixes.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/TextCase.h"
#include "tests/support/HomeBuilder.h"
#include "tests/support/SampleHome.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBundleCount = 300;

double secondsOf(const std::function<void()> &work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs a tool with its output thrown away; answers whether it exited 0.
bool runTool(const std::vector<std::string> &arguments) {
    return platform::runSilently(arguments) == 0;
}

// Peak resident memory since the last reset, in KiB (the process's VmHWM).
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
long peakMemoryKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

struct Bench {
    fs::path dir;
    fs::path home;
    engine::Locations locations;
    engine::ExclusionMatcher noExclusions{QSet<QString>{}};
    engine::AppInfo app;

    explicit Bench(const fs::path &benchDir)
        : dir(benchDir), home(benchDir / "home"),
          // No system application folder: only the tree's own applications count.
          locations(engine::Locations::forHome(home, home / "System" / "Applications")) {
        auto info = engine::appInfoFromBundle(home / fixtures::kSampleAppBundle);
        if (!info) {
            std::fprintf(stderr, "brushwick-bench: no sample application in %s\n", home.c_str());
            std::exit(1);
        }
        app = *info;
    }

    engine::ScanContext context() const { return engine::ScanContext{locations, noExclusions, {}, {}}; }

    // The folders the related-file scan would measure for the application.
    std::vector<fs::path> matchedFolders() const {
        const auto keys = engine::SearchKeys::of(app);
        std::vector<fs::path> folders;
        std::string lowered;
        for (const auto &entry : locations.categoryPaths) {
            for (const auto &folder : entry.folders) {
                const auto names = platform::listDirectory(folder);
                if (!names)
                    continue;
                for (const auto &name : *names) {
                    platform::lowerUtf8Into(name, lowered);
                    const fs::path path = folder / name;
                    if (keys.matchesRelated(lowered, platform::deletingPathExtension(lowered)) &&
                        fs::is_directory(fs::symlink_status(path)))
                        folders.push_back(path);
                }
            }
        }
        return folders;
    }

    // The existing folders of `roots` that lie in no other: our scans walk an
    // inner root on its own and skip it in the outer one, so a tool given the
    // outer roots sees each entry once, as we do (and find needs no costly
    // -path tests for them).
    static std::vector<std::string> outerRoots(const std::vector<fs::path> &roots) {
        std::vector<std::string> outer;
        for (const auto &root : roots) {
            const bool inner = std::any_of(roots.begin(), roots.end(), [&](const fs::path &other) {
                const std::string &o = other.native();
                return root.native().size() > o.size() && root.native().starts_with(o) &&
                       root.native()[o.size()] == '/';
            });
            if (!inner && fs::is_directory(root))
                outer.push_back(root.native());
        }
        return outer;
    }

    // find over `roots` pruning hidden entries and packages.
    // With `packages` false only hidden entries are pruned: find's own cost
    // for the many name tests is left out, a stricter reference.
    static std::vector<std::string> findCommand(const std::vector<fs::path> &roots, bool packages = true) {
        std::vector<std::string> command{"find"};
        for (auto &root : outerRoots(roots))
            command.push_back(std::move(root));
        command.insert(command.end(), {"-mindepth", "1", "(", "-name", ".*"});
        static constexpr const char *extensions[] = {
            "app",      "bundle",        "framework",  "plugin",    "kext",        "appex",      "xpc",
            "prefPane", "qlgenerator",   "mdimporter", "saver",     "wdgt",        "component",  "pkg",
            "mpkg",     "photoslibrary", "rtfd",       "xcodeproj", "xcworkspace", "playground", "dext"};
        for (const char *extension : extensions) {
            if (packages)
                command.insert(command.end(), {"-o", "-name", std::string("*.") + extension});
        }
        command.insert(command.end(), {")", "-prune", "-o", "-print"});
        return command;
    }

    // du sizing every entry below `roots`, as our scans size what they report.
    static std::vector<std::string> duCommand(const std::vector<fs::path> &roots) {
        std::vector<std::string> command{"du", "-sb"};
        for (auto &root : outerRoots(roots))
            command.push_back(std::move(root));
        return command;
    }

    static std::vector<fs::path> foldersOf(const std::vector<engine::CategoryFolders> &table) {
        std::vector<fs::path> folders;
        for (const auto &entry : table)
            folders.insert(folders.end(), entry.folders.begin(), entry.folders.end());
        return folders;
    }

    void measure(const std::vector<fs::path> &folders) const {
        std::int64_t total = 0;
        for (const auto &folder : folders)
            total += engine::directorySize(folder);
        if (total < 0)
            std::abort();
    }
    void deep() const {
        if (engine::runDeepScan(app, context()).empty())
            std::fprintf(stderr, "brushwick-bench: the deep scan found nothing\n");
    }
    void leftover() const { engine::runLeftoverScan(engine::makeSystemBundlePrefixes(), context()); }

    // Ours against theirs: a warm-up of each, then `runs` alternating pairs.
    // Answers the median ratio and our peak memory.
    std::pair<double, long> compare(const std::function<void()> &ours, const std::vector<std::string> &theirs,
                                    int runs) const {
        ours();
        if (!runTool(theirs)) {
            std::fprintf(stderr, "brushwick-bench: %s failed\n", theirs.front().c_str());
            std::exit(1);
        }
        std::vector<double> ratios, ourTimes, theirTimes;
        long peak = 0;
        for (int i = 0; i < runs; ++i) {
            resetPeakMemory();
            const double our = secondsOf(ours);
            peak = std::max(peak, peakMemoryKib());
            const double their = secondsOf([&] { runTool(theirs); });
            ratios.push_back(our / their);
            ourTimes.push_back(our);
            theirTimes.push_back(their);
        }
        // The absolute times, for the reader; the ratio line is the result.
        std::fprintf(stderr, "  ours %.3f s, %s %.3f s (medians)\n", median(ourTimes), theirs.front().c_str(),
                     median(theirTimes));
        return {median(ratios), peak};
    }

    fs::path bundleFolder() const { return dir / "bundles"; }

    // 300 bundles with icons, made once per bench folder.
    void makeBundles() const {
        const fs::path ready = bundleFolder() / ".ready";
        if (fs::exists(ready))
            return;
        fs::remove_all(bundleFolder());
        fixtures::HomeBuilder builder(bundleFolder());
        for (int i = 0; i < kBundleCount; ++i) {
            fixtures::BundleSpec recipe;
            recipe.identifier = QStringLiteral("com.vendor%1.app%2").arg(i % 37).arg(i);
            recipe.bundleName = QStringLiteral("App %1").arg(i);
            recipe.version = QStringLiteral("1.%1").arg(i);
            recipe.binaryPlist = i % 2 == 1;
            recipe.withIcon = true;
            if (i % 10 == 0)
                recipe.localizedName = QStringLiteral("Localised %1").arg(i);
            builder.bundle(QStringLiteral("App %1.app").arg(i).toStdString(), recipe);
        }
        std::ofstream(ready) << "ok\n";
    }

    void readBundles() const {
        int read = 0;
        for (int i = 0; i < kBundleCount; ++i) {
            if (engine::appInfoFromBundle(bundleFolder() / QStringLiteral("App %1.app").arg(i).toStdString()))
                ++read;
        }
        if (read != kBundleCount)
            std::fprintf(stderr, "brushwick-bench: read %d of %d bundles\n", read, kBundleCount);
    }
};

constexpr int kTrashFiles = 5000;

std::string cliProgram() {
    if (const char *override = std::getenv("BRUSHWICK_CLI"); override && *override)
        return override;
    return BRUSHWICK_CLI_BUILT;
}

// A sandbox with its own home, Trash and state: every child started from
// here sees only it.
struct TrashBench {
    fs::path root;
    fs::path home() const { return root / "home"; }
    fs::path trash() const { return root / "data" / "Trash"; }

    explicit TrashBench(const fs::path &dir) : root(dir / "trash-bench") {
        fs::create_directories(home());
        setenv("HOME", home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    }

    std::vector<std::string> makeFiles(int count = kTrashFiles) const {
        const fs::path folder = home() / "Library" / "Caches" / "bench";
        fs::create_directories(folder);
        std::vector<std::string> paths;
        char name[32];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "file-%05d.cache", i);
            paths.push_back((folder / name).native());
            const int fd = ::open(paths.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, "brushwick bench\n", 16) != 16) {
                std::fprintf(stderr, "brushwick-bench: cannot write %s\n", paths.back().c_str());
                std::exit(1);
            }
            ::close(fd);
        }
        return paths;
    }

    // Seconds for one tool to move fresh files to the Trash; the Trash is emptied afterwards.
    double time(const std::vector<std::string> &command) const {
        auto arguments = command;
        const auto files = makeFiles();
        arguments.insert(arguments.end(), files.begin(), files.end());
        const double seconds = secondsOf([&] {
            if (!runTool(arguments)) {
                std::fprintf(stderr, "brushwick-bench: %s failed\n", command.front().c_str());
                std::exit(1);
            }
        });
        for (const auto &file : files) {
            if (fs::exists(fs::symlink_status(file))) {
                std::fprintf(stderr, "brushwick-bench: %s left %s in place\n", command.front().c_str(), file.c_str());
                std::exit(1);
            }
        }
        fs::remove_all(trash());
        return seconds;
    }

    void compare(int runs) const {
        const std::vector<std::string> ours{cliProgram(), "trash", "--yes", "--"};
        const std::vector<std::string> gio{"gio", "trash", "--"};
        time(ours);
        time(gio);
        std::vector<double> ourTimes, gioTimes;
        for (int i = 0; i < runs; ++i) {
            ourTimes.push_back(time(ours));
            gioTimes.push_back(time(gio));
        }
        std::printf("trash-5000-s %.2f\n", median(ourTimes));
        std::printf("gio-trash-5000-s %.2f\n", median(gioTimes));
        std::printf("trash-vs-gio ratio %.2f\n", median(ourTimes) / median(gioTimes));
        std::fflush(stdout);
        largeBatch();
    }

    // Peak memory of trashing 20,000 files and putting them back, each in a
    // process of its own as a user runs them, and the system calls a trashed
    // item costs (strace counts every thread's).
    void largeBatch() const {
        constexpr int count = 20000;
        fs::remove_all(root / "state");
        std::vector<std::string> trashCommand{cliProgram(), "trash", "--yes", "--"};
        const auto files = makeFiles(count);
        trashCommand.insert(trashCommand.end(), files.begin(), files.end());
        const long trashKib = peakKibOf(trashCommand);
        const long undoKib = peakKibOf({cliProgram(), "undo", "--yes"});
        std::printf("trash-20000-peak-mib %.1f\n", trashKib / 1024.0);
        std::printf("undo-20000-peak-mib %.1f\n", undoKib / 1024.0);
        std::fflush(stdout);
        fs::remove_all(trash());

        if (::access("/usr/bin/strace", X_OK) != 0) {
            std::printf("trash-syscalls-per-item skipped: no /usr/bin/strace (Debian strace)\n");
            return;
        }
        const fs::path counts = root / "strace-counts.txt";
        std::vector<std::string> traced{"/usr/bin/strace", "-c", "-f", "-o", counts.native()};
        traced.insert(traced.end(), trashCommand.begin(), trashCommand.end());
        makeFiles(count);
        if (peakKibOf(traced) < 0) {
            std::fprintf(stderr, "brushwick-bench: strace failed\n");
            return;
        }
        std::ifstream in(counts);
        std::string line;
        long calls = -1;
        while (std::getline(in, line)) {
            // "100.00    1.234567           1    123456      1234 total"
            if (line.find(" total") != std::string::npos) {
                std::istringstream fields(line);
                double percent = 0, seconds = 0;
                long usecs = 0;
                fields >> percent >> seconds >> usecs >> calls;
            }
        }
        if (calls > 0)
            std::printf("trash-syscalls-per-item %.1f\n", double(calls) / count);
        std::fflush(stdout);
        fs::remove_all(trash());
        fs::remove_all(root / "state");
    }
    // The child's peak resident size in KiB; -1 when it could not run or failed.
    static long peakKibOf(const std::vector<std::string> &arguments) {
        std::vector<char *> argv;
        for (const auto &argument : arguments)
            argv.push_back(const_cast<char *>(argument.c_str()));
        argv.push_back(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        struct rusage usage {};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return -1;
        return usage.ru_maxrss;
    }
};

int usage() {
    std::fprintf(
        stderr,
        "usage: brushwick-bench compare DIR HEAVY [--runs N] | brushwick-bench trash DIR [--runs N] "
        "| brushwick-bench make-heavy HEAVY ENTRIES | brushwick-bench measure|deep|leftover|bundles|linux-apps DIR\n");
    return 2;
}

// Our deep and leftover scans on the leftover-heavy tree against du on the
// same folders: the scans report much there, and size all they report.
void compareHeavy(const fs::path &heavyDir, int runs) {
    Bench heavy(heavyDir);
    std::size_t reported = 0;
    for (const auto &[category, items] : engine::runLeftoverScan(engine::makeSystemBundlePrefixes(), heavy.context()))
        reported += items.size();
    std::fprintf(stderr, "  the leftover scan reports %zu items on the heavy tree\n", reported);

    const auto [leftoverRatio, leftoverPeak] = heavy.compare(
        [&] { heavy.leftover(); }, Bench::duCommand(Bench::foldersOf(heavy.locations.categoryPaths)), runs);
    std::printf("leftover-heavy-vs-du ratio %.2f\n", leftoverRatio);
    std::printf("leftover-heavy-peak-rss-kib %ld\n", leftoverPeak);
    std::fflush(stdout);
    const auto [deepRatio, deepPeak] =
        heavy.compare([&] { heavy.deep(); }, Bench::duCommand(Bench::foldersOf(heavy.locations.deepScanGroups)), runs);
    std::printf("deep-heavy-vs-du ratio %.2f\n", deepRatio);
    std::printf("deep-heavy-peak-rss-kib %ld\n", deepPeak);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    const fs::path dir = fs::absolute(argv[2]);
    fs::path heavyDir;
    std::size_t heavyEntries = 0;
    int next = 3;
    if (mode == "compare" && argc >= 4) {
        heavyDir = fs::absolute(argv[3]);
        next = 4;
    } else if (mode == "make-heavy" && argc >= 4) {
        heavyEntries = std::strtoull(argv[3], nullptr, 10);
        next = 4;
    }
    if (next == 3 && (mode == "compare" || mode == "make-heavy"))
        return usage();
    int runs = 5;
    if (argc == next + 2 && std::strcmp(argv[next], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[next + 1]));
    else if (argc != next)
        return usage();

    // Nothing below may read the real settings.
    const std::string config = (dir / "config").native();
    setenv("HOME", (dir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "home" / ".local" / "share").c_str(), 1);
    QCoreApplication application(argc, argv);
    if (mode == "trash") {
        TrashBench(dir).compare(runs);
        return 0;
    }

    if (mode == "make-heavy") {
        const auto stats = bench::makeLeftoverHeavyTree(dir / "home", heavyEntries);
        std::fprintf(stderr, "leftover-heavy tree %s: %zu files, %zu folders, %zu links\n", dir.c_str(), stats.files,
                     stats.folders, stats.links);
        return 0;
    }
    if (mode == "linux-apps") {
        bench::benchLinuxApps(dir, 5);
        return 0;
    }
    Bench bench(dir);
    if (mode == "measure") {
        bench.measure(bench.matchedFolders());
    } else if (mode == "deep") {
        bench.deep();
    } else if (mode == "leftover") {
        bench.leftover();
    } else if (mode == "bundles") {
        bench.makeBundles();
        bench.readBundles();
    } else if (mode == "compare") {
        const auto folders = bench.matchedFolders();
        std::vector<std::string> du{"du", "-sb"};
        for (const auto &folder : folders)
            du.push_back(folder.native());
        const auto [measureRatio, measurePeak] = bench.compare([&] { bench.measure(folders); }, du, runs);
        std::printf("measure-vs-du ratio %.2f\n", measureRatio);
        std::printf("measure-peak-rss-kib %ld\n", measurePeak);
        std::fflush(stdout);

        const auto [deepRatio, deepPeak] = bench.compare(
            [&] { bench.deep(); }, Bench::findCommand(Bench::foldersOf(bench.locations.deepScanGroups)), runs);
        std::printf("deep-vs-find ratio %.2f\n", deepRatio);
        std::printf("deep-peak-rss-kib %ld\n", deepPeak);
        std::printf("deep-vs-bare-find ratio %.2f\n",
                    bench
                        .compare([&] { bench.deep(); },
                                 Bench::findCommand(Bench::foldersOf(bench.locations.deepScanGroups), false), runs)
                        .first);
        std::fflush(stdout);

        const auto [leftoverRatio, leftoverPeak] = bench.compare(
            [&] { bench.leftover(); }, Bench::findCommand(Bench::foldersOf(bench.locations.categoryPaths)), runs);
        std::printf("leftover-vs-find ratio %.2f\n", leftoverRatio);
        std::printf("leftover-peak-rss-kib %ld\n", leftoverPeak);
        std::printf("leftover-vs-bare-find ratio %.2f\n",
                    bench
                        .compare([&] { bench.leftover(); },
                                 Bench::findCommand(Bench::foldersOf(bench.locations.categoryPaths), false), runs)
                        .first);
        std::fflush(stdout);

        bench.makeBundles();
        bench.readBundles();
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(secondsOf([&] { bench.readBundles(); }));
        std::printf("bundle-read-300-ms %.0f\n", median(times) * 1000);
        std::fflush(stdout);
        bench::benchLinuxApps(dir, runs);

        compareHeavy(heavyDir, runs);
        // Last: it points the environment at its own sandbox.
        TrashBench(dir).compare(runs);
    } else {
        return usage();
    }
    return 0;
}
