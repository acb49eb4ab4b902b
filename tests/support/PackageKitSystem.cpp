// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PackageKitSystem.h"

#include "engine/linux/LinuxRoots.h"
#include "platform/SystemRoots.h"
#include "platform/XdgEnvironment.h"
#include "tests/support/TestHome.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fixtures {

namespace {
const char *const kDbusDaemon = "/usr/bin/dbus-daemon";
const char *const kPolkitd = "/usr/lib/polkit-1/polkitd";
const char *const kPackageKitd = "/usr/libexec/packagekitd";
const char *const kDpkgDeb = "/usr/bin/dpkg-deb";
const QString kPackageKit = QStringLiteral("org.freedesktop.PackageKit");
const QString kPolkit = QStringLiteral("org.freedesktop.PolicyKit1");
constexpr int kStartMs = 20000;

struct Run {
    int exit = -1;
    QString output;
};

// Runs a program with an argument list (no shell), with a deadline.
Run run(const QString &program, const QStringList &arguments, int deadlineMs = 120000,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(deadlineMs)) {
        process.kill();
        process.waitForFinished(2000);
        return {-1, QStringLiteral("%1 did not finish in time").arg(program)};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Runs dpkg as apt does: it waits for the package manager's front-end lock
// (another apt or dpkg on the machine may hold it for minutes), holds it, and
// tells dpkg so, instead of failing at once the way a bare dpkg call does.
Run runDpkg(const QStringList &arguments) {
    constexpr int kLockWaitMs = 600000;
    const int fd = ::open("/var/lib/dpkg/lock-frontend", O_RDWR | O_CREAT | O_CLOEXEC, 0640);
    if (fd < 0)
        return {-1, QStringLiteral("cannot open dpkg's front-end lock")};
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QDeadlineTimer deadline(kLockWaitMs);
    while (::fcntl(fd, F_SETLK, &lock) != 0) {
        if ((errno != EACCES && errno != EAGAIN) || deadline.hasExpired()) {
            ::close(fd);
            return {-1, QStringLiteral("dpkg's front-end lock stayed taken")};
        }
        QThread::msleep(100);
    }
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DPKG_FRONTEND_LOCKED"), QStringLiteral("1"));
    const auto result = run(QStringLiteral("/usr/bin/dpkg"), arguments, 120000, environment);
    ::close(fd);
    return result;
}

// Asks the system bus on a connection of its own, so nothing is cached.
template <class Ask> auto withBus(Ask ask) {
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto result = ask(QDBusConnection::connectToBus(QDBusConnection::SystemBus, name));
    QDBusConnection::disconnectFromBus(name);
    return result;
}

bool busUp() {
    return withBus([](QDBusConnection bus) { return bus.isConnected(); });
}

bool registered(const QString &service) {
    return withBus([&](QDBusConnection bus) {
        if (!bus.isConnected())
            return false;
        const auto reply = bus.interface()->isServiceRegistered(service);
        return reply.isValid() && reply.value();
    });
}

std::optional<long long> servicePid(const QString &service) {
    return withBus([&](QDBusConnection bus) -> std::optional<long long> {
        if (!bus.isConnected())
            return std::nullopt;
        const auto reply = bus.interface()->servicePid(service);
        if (!reply.isValid())
            return std::nullopt;
        return (long long)reply.value();
    });
}

bool waitFor(const std::function<bool()> &done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // A daemon coming up or going away is polled; nothing in-process signals it.
        QThread::msleep(50);
    }
    return true;
}

bool processAlive(long long pid) {
    return ::kill(pid_t(pid), 0) == 0;
}

void stop(long long pid) {
    ::kill(pid_t(pid), SIGTERM);
    if (!waitFor([&] { return !processAlive(pid); }, 10000))
        ::kill(pid_t(pid), SIGKILL);
}
} // namespace

std::optional<std::string> PackageKitSystem::whyUnavailable() {
    if (::geteuid() != 0)
        return "needs root: the test installs and removes a package with dpkg and PackageKit";
    for (const char *tool : {kDpkgDeb, kDbusDaemon, kPolkitd, kPackageKitd}) {
        if (!fs::exists(tool))
            return std::string("needs ") + tool +
                   " (scripts/install-deps.sh installs dpkg-dev, dbus, polkitd, packagekit)";
    }
    return std::nullopt;
}

PackageKitSystem::PackageKitSystem() {
    lock_ = std::make_unique<QLockFile>(QDir::tempPath() + QStringLiteral("/brushwick-packagekit-fixture.lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(10 * 60 * 1000)) {
        startError_ = "another test process held the package fixture for ten minutes";
        return;
    }
    scratch_ = fs::temp_directory_path() / ("brushwick-pk-" + QUuid::createUuid().toString(QUuid::Id128).toStdString());
    fs::create_directories(scratch_);
    if (!busUp()) {
        fs::create_directories("/run/dbus");
        // A pid file left by a daemon that died makes a new one refuse to start.
        std::error_code ignored;
        fs::remove("/run/dbus/pid", ignored);
        const auto started =
            run(QString::fromLatin1(kDbusDaemon),
                {QStringLiteral("--system"), QStringLiteral("--fork"), QStringLiteral("--print-pid")}, kStartMs);
        bool ok = false;
        const long long pid = started.output.trimmed().section(QLatin1Char('\n'), 0, 0).toLongLong(&ok);
        if (started.exit != 0 || !ok) {
            startError_ = "could not start the system bus: " + started.output.toStdString();
            return;
        }
        dbusPid_ = pid;
        if (!waitFor(busUp, kStartMs)) {
            startError_ = "the system bus did not come up";
            return;
        }
    }
    if (!registered(kPolkit)) {
        qint64 pid = 0;
        if (!QProcess::startDetached(QString::fromLatin1(kPolkitd), {QStringLiteral("--no-debug")}, QString(), &pid)) {
            startError_ = "could not start polkitd";
            return;
        }
        polkitPid_ = pid;
        if (!waitFor([] { return registered(kPolkit); }, kStartMs)) {
            startError_ = "polkitd did not come up on the system bus";
            return;
        }
    }
    packageKitWasRunning_ = registered(kPackageKit);
}

PackageKitSystem::~PackageKitSystem() {
    releaseDpkgLock();
    // One dpkg call for all, so that dependants go before what they depend on.
    QStringList names;
    for (const auto &name : installed_) {
        if (!names.contains(QString::fromStdString(name)))
            names.push_back(QString::fromStdString(name));
    }
    if (!names.isEmpty())
        runDpkg(QStringList{QStringLiteral("--purge")} + names);
    if (!packageKitWasRunning_) {
        if (const auto pid = servicePid(kPackageKit))
            stop(*pid);
    }
    if (polkitPid_)
        stop(*polkitPid_);
    if (dbusPid_) {
        stop(*dbusPid_);
        std::error_code ignored;
        fs::remove("/run/dbus/pid", ignored);
        fs::remove("/run/dbus/system_bus_socket", ignored);
    }
    if (!scratch_.empty()) {
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }
}

TestPackage PackageKitSystem::appPackage(const std::string &name) {
    return {name,
            "",
            {{"/usr/share/applications/" + name + ".desktop",
              "[Desktop Entry]\nType=Application\nName=Brushwick Fixture App\nExec=" + name + "\n", false},
             {"/usr/bin/" + name, "#!/bin/sh\necho fixture\n", true}}};
}

fs::path PackageKitSystem::build(const TestPackage &package, std::string &error) {
    const fs::path root = scratch_ / package.name;
    fs::create_directories(root / "DEBIAN");
    std::string control = "Package: " + package.name +
                          "\nVersion: 1.0\nArchitecture: all\nMaintainer: Brushwick tests <dev@brushwick.invalid>\n"
                          "Priority: optional\nSection: misc\nDescription: Brushwick test fixture, safe to remove\n";
    if (!package.depends.empty())
        control += "Depends: " + package.depends + "\n";
    std::ofstream(root / "DEBIAN/control") << control;
    for (const auto &file : package.files) {
        const fs::path onDisk = root / fs::path(file.path).relative_path();
        fs::create_directories(onDisk.parent_path());
        std::ofstream(onDisk) << file.content;
        ::chmod(onDisk.c_str(), file.executable ? 0755 : 0644);
    }
    if (!package.preinst.empty()) {
        std::ofstream(root / "DEBIAN/preinst") << package.preinst;
        ::chmod((root / "DEBIAN/preinst").c_str(), 0755);
    }
    const fs::path deb = scratch_ / (package.name + ".deb");
    const auto built = run(QString::fromLatin1(kDpkgDeb),
                           {QStringLiteral("--root-owner-group"), QStringLiteral("--build"),
                            QString::fromStdString(root.native()), QString::fromStdString(deb.native())});
    if (built.exit != 0) {
        error = "dpkg-deb: " + built.output.toStdString();
        return {};
    }
    installed_.push_back(package.name);
    return deb;
}

std::string PackageKitSystem::install(const TestPackage &package) {
    std::string error;
    const fs::path deb = build(package, error);
    if (deb.empty())
        return error;
    const auto done = runDpkg({QStringLiteral("-i"), QString::fromStdString(deb.native())});
    if (done.exit != 0)
        return "dpkg -i: " + done.output.toStdString();
    return {};
}

std::string PackageKitSystem::holdDpkgLock() {
    if (lockHolder_)
        return "the lock is held already";
    const fs::path holding = scratch_ / "lock-holding";
    const fs::path release = scratch_ / "lock-release";
    std::error_code ignored;
    fs::remove(holding, ignored);
    fs::remove(release, ignored);
    // Waits for the test's word, two minutes at most: a test that dies
    // leaves dpkg to finish by itself.
    const std::string script = "#!/bin/sh\ntouch '" + holding.native() + "'\ni=0\nwhile [ ! -e '" + release.native() +
                               "' ] && [ $i -lt 1200 ]; do sleep 0.1; i=$((i+1)); done\nexit 0\n";
    std::string error;
    const fs::path deb = build({"brushwick-test-fixture-lock", "", {}, script}, error);
    if (deb.empty())
        return error;
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        lockHolder_ = std::make_unique<QProcess>();
        lockHolder_->setProcessChannelMode(QProcess::MergedChannels);
        lockHolder_->start(QStringLiteral("/usr/bin/dpkg"), {QStringLiteral("-i"), QString::fromStdString(deb)});
        // dpkg refuses at once while another package manager (another test
        // run, an apt of the machine's) has the lock: it is asked again.
        waitFor([&] { return fs::exists(holding) || lockHolder_->waitForFinished(100); }, 60000);
        if (fs::exists(holding))
            return {};
        lockHolder_->waitForFinished(5000);
        error = "dpkg -i: " + QString::fromLocal8Bit(lockHolder_->readAll()).toStdString();
        lockHolder_.reset();
        QThread::msleep(500);
    }
    return error.empty() ? "dpkg did not take its lock in two minutes" : error;
}

void PackageKitSystem::releaseDpkgLock() {
    if (!lockHolder_)
        return;
    std::ofstream(scratch_ / "lock-release") << "go\n";
    if (!lockHolder_->waitForFinished(60000))
        lockHolder_->kill();
    lockHolder_->waitForFinished(5000);
    lockHolder_.reset();
}

bool PackageKitSystem::purge(const std::string &name) {
    return runDpkg({QStringLiteral("--purge"), QString::fromStdString(name)}).exit == 0;
}

bool PackageKitSystem::isInstalled(const std::string &name) {
    const auto status = run(QStringLiteral("/usr/bin/dpkg-query"),
                            {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), QString::fromStdString(name)});
    // "install ok installed", or "purge ok installed" after a purge that failed.
    return status.exit == 0 && status.output.endsWith(QStringLiteral(" installed"));
}

engine::Locations PackageKitSystem::locationsWithHome(const fs::path &home) {
    // Only the system's own data folder: what this machine has installed.
    auto xdg = platform::XdgEnvironment::resolve(home, [](const char *name) -> std::optional<std::string> {
        if (std::string_view(name) == "XDG_DATA_DIRS")
            return std::string("/usr/share");
        return std::nullopt;
    });
    return engine::Locations::forLinux(
        engine::LinuxRoots::make(std::move(xdg), platform::SystemRoots::ofThisMachine()));
}

} // namespace fixtures
