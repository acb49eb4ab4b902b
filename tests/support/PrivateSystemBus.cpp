// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PrivateSystemBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace fixtures {

namespace {
const char *const kDbusDaemon = "/usr/bin/dbus-daemon";
const char *const kPolkitd = "/usr/lib/polkit-1/polkitd";
constexpr int kStartMs = 20000;

QString q(const fs::path &path) {
    return QString::fromStdString(path.native());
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

bool alive(qint64 pid) {
    return ::kill(pid_t(pid), 0) == 0;
}

void stop(qint64 pid) {
    if (pid <= 0)
        return;
    ::kill(pid_t(pid), SIGTERM);
    if (!waitFor([&] { return !alive(pid); }, 10000))
        ::kill(pid_t(pid), SIGKILL);
}

bool registered(const QString &address, const QString &service) {
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        if (bus.isConnected()) {
            const auto reply = bus.interface()->isServiceRegistered(service);
            found = reply.isValid() && reply.value();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return found;
}
} // namespace

std::optional<std::string> PrivateSystemBus::whyUnavailable() {
    if (::geteuid() != 0)
        return "needs root: the bus starts polkitd and system services as root";
    for (const char *tool : {kDbusDaemon, kPolkitd}) {
        if (!fs::exists(tool))
            return std::string("needs ") + tool + " (scripts/install-deps.sh installs dbus and polkitd)";
    }
    return std::nullopt;
}

PrivateSystemBus::PrivateSystemBus(fs::path folder, const std::map<QString, QString> &services,
                                   const std::map<QString, QString> &serviceEnvironment)
    : folder_(std::move(folder)) {
    const fs::path serviceFolder = folder_ / "system-services";
    fs::create_directories(serviceFolder);
    for (const auto &[name, program] : services) {
        std::ofstream(serviceFolder / (name.toStdString() + ".service"))
            << "[D-BUS Service]\nName=" << name.toStdString() << "\nExec=" << program.toStdString() << "\nUser=root\n";
    }
    // A system bus that lets everyone talk to everyone: the services check
    // their callers themselves, through polkit.
    std::ofstream(folder_ / "bus.conf")
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig>\n"
           "  <type>system</type>\n  <listen>unix:path="
        << socketIn(folder_).native() << "</listen>\n  <auth>EXTERNAL</auth>\n  <servicedir>" << serviceFolder.native()
        << "</servicedir>\n  <policy context=\"default\">\n    <allow user=\"*\"/>\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n  </policy>\n</busconfig>\n";
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address());
    for (const auto &[name, value] : serviceEnvironment)
        env.insert(name, value);
    QProcess dbus;
    dbus.setProcessEnvironment(env);
    dbus.setProcessChannelMode(QProcess::MergedChannels);
    dbus.start(QString::fromLatin1(kDbusDaemon), {QStringLiteral("--config-file=") + q(folder_ / "bus.conf"),
                                                  QStringLiteral("--fork"), QStringLiteral("--print-pid")});
    const bool forked = dbus.waitForFinished(kStartMs) && dbus.exitCode() == 0;
    const QString out = QString::fromLocal8Bit(dbus.readAll());
    bool ok = false;
    dbusPid_ = out.trimmed().section(QLatin1Char('\n'), 0, 0).toLongLong(&ok);
    if (!forked || !ok) {
        dbusPid_ = 0;
        startError_ = "could not start a system bus: " + out.toStdString();
        return;
    }
    QProcess polkit;
    polkit.setProcessEnvironment(env);
    polkit.setProgram(QString::fromLatin1(kPolkitd));
    polkit.setArguments({QStringLiteral("--no-debug")});
    polkit.setStandardOutputFile(QProcess::nullDevice());
    polkit.setStandardErrorFile(q(folder_ / "polkitd.log"));
    if (!polkit.startDetached(&polkitPid_)) {
        startError_ = "could not start polkitd";
        return;
    }
    if (!waitFor([&] { return registered(address(), QStringLiteral("org.freedesktop.PolicyKit1")); }, kStartMs))
        startError_ = "polkitd did not come up on the test's system bus";
}

PrivateSystemBus::~PrivateSystemBus() {
    stop(polkitPid_);
    // The services it started leave with it: they lose their bus.
    stop(dbusPid_);
}

QString PrivateSystemBus::address() const {
    return QStringLiteral("unix:path=") + q(socketIn(folder_));
}

} // namespace fixtures
