// SPDX-License-Identifier: GPL-3.0-or-later
// What the removal watcher costs over a session.
//
//   brushwick-bench-watch [--idle-seconds N] [--packages N]
//       Starts the built brushwick-watch over a system below a temporary
//       folder (its own dpkg database, a session bus of its own without a
//       notification server) and prints:
//         watch-idle-cpu-seconds   CPU time over N idle seconds (default 60)
//         watch-idle-rss-mib       resident size while idle
//         watch-churn-cpu-seconds  CPU time over N packages (default 100)
//                                  installed with the real dpkg and then
//                                  removed, each leaving a folder in the home,
//                                  until the watcher is quiet again
//         watch-churn-findings     findings it stored for them
//         watch-peak-rss-mib       its peak resident size over the whole run
//         watch-after-rss-mib      its resident size once quiet again
#include "tests/support/DpkgRoot.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/XdgFolders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

long statusKib(qint64 pid, const char *field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::atol(line.c_str() + length);
    }
    return 0;
}

// User and system time of the process so far.
double cpuSeconds(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::atoll(field.c_str());
        if (i == 15) {
            stime = std::atoll(field.c_str());
            break;
        }
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

double mib(long kib) {
    return double(kib) / 1024.0;
}

// Waits until `done` holds for `quietMs` in a row, or the deadline.
template <class Done> bool settle(Done done, int quietMs, int deadlineMs) {
    QDeadlineTimer deadline(deadlineMs);
    QDeadlineTimer quiet(quietMs);
    while (!deadline.hasExpired()) {
        if (!done())
            quiet.setRemainingTime(quietMs);
        else if (quiet.hasExpired())
            return true;
        QThread::msleep(100);
    }
    return false;
}

int countFindings(const fs::path &file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int count = 0;
    for (size_t at = text.find("\"identifier\""); at != std::string::npos; at = text.find("\"identifier\"", at + 1))
        ++count;
    return count;
}

fixtures::TestPackage benchPackage(int i) {
    const std::string name = "bwbench-app" + std::to_string(i);
    return {
        name,
        "",
        {{"/usr/share/applications/" + name + ".desktop",
          "[Desktop Entry]\nType=Application\nName=Bench App " + std::to_string(i) + "\nExec=" + name + "\n", false},
         {"/usr/bin/" + name, "#!/bin/sh\n", true}}};
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    int idleSeconds = 60;
    int packages = 100;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--idle-seconds") == 0)
            idleSeconds = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--packages") == 0)
            packages = std::atoi(argv[i + 1]);
    }
    if (const auto why = fixtures::DpkgRoot::whyUnavailable()) {
        std::fprintf(stderr, "brushwick-bench-watch: %s\n", why->c_str());
        return 1;
    }
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fixtures::LinuxSystem system(root / "system");
    const fixtures::DpkgRoot dpkg(system.root());

    QProcess bus;
    bus.start(QStringLiteral("/usr/bin/dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
               QStringLiteral("--address=unix:path=%1/bus").arg(dir.path()), QStringLiteral("--print-address=1")});
    if (!bus.waitForReadyRead(10000)) {
        std::fputs("brushwick-bench-watch: dbus-daemon did not start\n", stderr);
        return 1;
    }
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();

    auto environment = fixtures::XdgFolders::below(system.home()).environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    for (const auto &[name, value] : system.variables)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    QProcess watcher;
    watcher.setProcessEnvironment(environment);
    watcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watcher.start(QStringLiteral(BRUSHWICK_WATCH_BUILT),
                  {QStringLiteral("--system-root"), QString::fromStdString(system.root().native())});
    if (!watcher.waitForStarted()) {
        std::fputs("brushwick-bench-watch: brushwick-watch did not start\n", stderr);
        return 1;
    }
    const qint64 pid = watcher.processId();
    const fs::path data = system.data() / "Brushwick";
    // The first look has recorded the apps.
    if (!settle([&] { return fs::exists(data / "watched-apps.json"); }, 500, 30000)) {
        std::fputs("brushwick-bench-watch: the watcher took no first look\n", stderr);
        return 1;
    }

    const double idleStart = cpuSeconds(pid);
    QThread::sleep(idleSeconds);
    const double idleCpu = cpuSeconds(pid) - idleStart;
    const long idleRss = statusKib(pid, "VmRSS:");

    const double churnStart = cpuSeconds(pid);
    for (int i = 0; i < packages; ++i) {
        if (const auto error = dpkg.install(benchPackage(i)); !error.empty()) {
            std::fprintf(stderr, "brushwick-bench-watch: %s\n", error.c_str());
            return 1;
        }
        fs::create_directories(system.config() / benchPackage(i).name);
        std::ofstream(system.config() / benchPackage(i).name / "settings.ini") << std::string(10000, 'x');
    }
    // Seen installed before they go.
    const auto seen = [&] {
        std::ifstream in(data / "watched-apps.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.find("\"" + benchPackage(packages - 1).name + "\"") != std::string::npos;
    };
    if (!settle(seen, 500, 120000)) {
        std::fputs("brushwick-bench-watch: the watcher did not see the packages installed\n", stderr);
        return 1;
    }
    for (int i = 0; i < packages; ++i) {
        if (const auto error = dpkg.remove(benchPackage(i).name); !error.empty()) {
            std::fprintf(stderr, "brushwick-bench-watch: %s\n", error.c_str());
            return 1;
        }
    }
    // Quiet: no CPU used for a while.
    double last = cpuSeconds(pid);
    settle(
        [&] {
            const double now = cpuSeconds(pid);
            const bool still = now == last;
            last = now;
            return still;
        },
        6000, 300000);
    const double churnCpu = cpuSeconds(pid) - churnStart;

    std::printf("watch-idle-cpu-seconds %.2f (over %d s)\n", idleCpu, idleSeconds);
    std::printf("watch-idle-rss-mib %.1f\n", mib(idleRss));
    std::printf("watch-churn-cpu-seconds %.2f (%d packages installed, then removed)\n", churnCpu, packages);
    std::printf("watch-churn-findings-kept %d (the newest %zu are kept)\n",
                countFindings(data / "removal-findings.json"), std::size_t(20));
    std::printf("watch-peak-rss-mib %.1f\n", mib(statusKib(pid, "VmHWM:")));
    std::printf("watch-after-rss-mib %.1f\n", mib(statusKib(pid, "VmRSS:")));

    watcher.terminate();
    watcher.waitForFinished(5000);
    bus.terminate();
    bus.waitForFinished(5000);
    return 0;
}
