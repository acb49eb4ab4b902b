// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/NotificationServer.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUuid>

#include <csignal>

#include <sys/prctl.h>

namespace fixtures {

namespace {
const char *const kXvfb = "/usr/bin/Xvfb";
const char *const kDbusDaemon = "/usr/bin/dbus-daemon";
const char *const kDunst = "/usr/bin/dunst";
const char *const kDunstctl = "/usr/bin/dunstctl";
// Each start has this limit to itself, so bus, display and dunst together may take up to 45
// seconds.
constexpr int kStartMs = 15000;

// Reads one line a starting program prints (its address, its display).
QString firstLine(QProcess &process, int deadlineMs) {
    QDeadlineTimer deadline(deadlineMs);
    // One deadline spans all the waits, however often output arrives in pieces. The loop also ends
    // when the process does, so a program that fails to start costs no waiting. The wait is at
    // least 1 ms, even if the time runs out between check and call.
    while (!process.canReadLine() && !deadline.hasExpired() && process.state() != QProcess::NotRunning)
        process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    // Without a complete line this gives whatever has arrived, possibly nothing; callers take an
    // empty answer as a failed start.
    return QString::fromUtf8(process.readLine()).trimmed();
}

// A service that ends with the test: a test that crashes leaves no bus,
// display or notification server behind holding its output open.
std::unique_ptr<QProcess> serviceProcess() {
    auto process = std::make_unique<QProcess>();
    // Runs in the child before exec, and the setting survives the exec. Linux ties the signal to
    // the thread that started the child, so the fixture must be created on a thread that lives as
    // long as it does.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    return process;
}

// Accepts a process that is null or already ended, so it works after a constructor that returned
// early and when called twice. SIGTERM comes first, and SIGKILL follows after 3 seconds.
void stop(std::unique_ptr<QProcess> &process) {
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}
} // namespace

std::optional<std::string> NotificationServer::whyUnavailable() {
    // Reports the first program missing. All four are asked for, even though a fixture without a
    // server starts only the bus.
    for (const char *program : {kXvfb, kDbusDaemon, kDunst, kDunstctl}) {
        if (!QFile::exists(QString::fromLatin1(program)))
            return std::string(program) + " is missing (scripts/install-deps.sh installs it)";
    }
    return std::nullopt;
}

// Each failure sets `startError_` and returns instead of throwing; the destructor then stops
// whatever had been started.
NotificationServer::NotificationServer(const std::filesystem::path &folder, bool withServer) {
    const QString dir = QString::fromStdString(folder.native());
    folder_ = dir;
    // The bus: its own socket, so that it meets no other test's, and no
    // services to start on demand: the session's dunst would otherwise
    // answer on a bus meant to have no notification server.
    const QString busConfig = dir + QStringLiteral("/bus.conf");
    QFile busFile(busConfig);
    // A Unix socket path is limited to about 108 bytes on Linux, so `folder` must be short enough
    // for "/bus" to fit. The path goes into the XML unescaped.
    if (!busFile.open(QIODevice::WriteOnly) ||
        busFile.write(QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1/bus</listen>"
                                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                          .arg(dir)
                          .toUtf8()) < 0) {
        startError_ = "cannot write the bus configuration";
        return;
    }
    // Closing writes out the buffered text before the daemon reads the file.
    busFile.close();
    dbus_ = serviceProcess();
    dbus_->setProcessChannelMode(QProcess::SeparateChannels);
    // --nofork keeps the daemon a direct child, which stop() and the death signal need.
    // --print-address=1 sends the address to standard output, where firstLine() waits for it.
    dbus_->start(QString::fromLatin1(kDbusDaemon),
                 {QStringLiteral("--config-file=%1").arg(busConfig), QStringLiteral("--nofork"),
                  QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    address_ = firstLine(*dbus_, kStartMs);
    if (address_.isEmpty()) {
        startError_ = "dbus-daemon did not start: " + dbus_->readAllStandardError().toStdString();
        return;
    }
    // Qt keeps connections by name for the whole process, so a random name keeps two fixtures from
    // sharing one. It is set once the bus is up; an empty name tells the destructor there is
    // nothing to disconnect.
    connectionName_ = QStringLiteral("notification-fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!withServer)
        return;

    // A display of its own: Xvfb picks a free number and says which.
    xvfb_ = serviceProcess();
    xvfb_->start(QString::fromLatin1(kXvfb),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QString number = firstLine(*xvfb_, kStartMs);
    if (number.isEmpty()) {
        startError_ = "Xvfb did not start: " + xvfb_->readAllStandardError().toStdString();
        return;
    }
    // A printed number of 99 becomes the display ":99".
    display_ = QLatin1Char(':') + number;

    // dunst as shipped, but notices stay until they are closed, and its menu
    // of actions (a dmenu) picks the line with the label in `choice`.
    const QString menu = dir + QStringLiteral("/menu");
    QFile script(menu);
    // dunst hands the menu its lines on standard input, and grep prints the first that contains
    // the label as plain text; "--" allows labels starting with a dash. `choice` is read at each
    // run, so chooseAction() can change it. The folder stands in single quotes and must contain
    // none.
    if (!script.open(QIODevice::WriteOnly) ||
        script.write(QStringLiteral("#!/bin/sh\ngrep -m1 -F -- \"$(cat '%1/choice')\"\n").arg(dir).toUtf8()) < 0 ||
        !script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        startError_ = "cannot write the menu program";
        return;
    }
    // Linux refuses to execute a file that is still open for writing, so the script must be closed
    // before dunst runs it.
    script.close();
    const QString config = dir + QStringLiteral("/dunstrc");
    QFile file(config);
    // A timeout of 0 keeps normal notices up, and the history length bounds what closedSummaries()
    // can find.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral("[global]\n    follow = none\n    history_length = 50\n    dmenu = %1\n"
                                  "[urgency_normal]\n    timeout = 0\n")
                       .arg(menu)
                       .toUtf8()) < 0) {
        startError_ = "cannot write the dunst configuration";
        return;
    }
    file.close();
    dunst_ = serviceProcess();
    // environment() reads `address_` and `display_`, so both must be set by now.
    dunst_->setProcessEnvironment(environment());
    dunst_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dunst_->start(QString::fromLatin1(kDunst), {QStringLiteral("-config"), config});
    // Up when it owns the name.
    QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired()) {
        const auto owned = bus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"));
        if (owned.isValid() && owned.value())
            return;
        // If dunst has ended, waiting longer is pointless, and the error below is set at once.
        if (dunst_->state() == QProcess::NotRunning)
            break;
        // Serves as the pause between two checks, but returns early if dunst exits.
        dunst_->waitForFinished(50);
    }
    startError_ = "dunst did not take org.freedesktop.Notifications";
}

NotificationServer::~NotificationServer() {
    // The connection goes first, then dunst before the display and the bus it uses.
    if (!connectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName_);
    stop(dunst_);
    stop(xvfb_);
    stop(dbus_);
}

QDBusConnection NotificationServer::bus() const {
    // The first call connects; later ones get the same connection back by its name.
    return QDBusConnection::connectToBus(address_, connectionName_);
}

QProcessEnvironment NotificationServer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    if (!display_.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display_);
    // Without this, a test run in a Wayland session could send dunst to the desktop's compositor
    // instead of the X display made here.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QString NotificationServer::dunstctl(const QStringList &args) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QString::fromLatin1(kDunstctl), args);
    // Also false when the program could not be started; either way the caller gets an empty
    // string.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int NotificationServer::displayed() const {
    bool ok = false;
    const int count = dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).trimmed().toInt(&ok);
    // Output "2\n" gives 2, while empty or non-numeric output gives -1, which keeps a failure
    // apart from no notices.
    return ok ? count : -1;
}

bool NotificationServer::clickNewest() const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QString::fromLatin1(kDunstctl), {QStringLiteral("action")});
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

bool NotificationServer::chooseAction(const QString &label) const {
    // The label must be on disk before dunstctl asks for the menu, because the menu program reads
    // it then.
    QFile choice(folder_ + QStringLiteral("/choice"));
    if (!choice.open(QIODevice::WriteOnly) || choice.write(label.toUtf8() + '\n') < 0)
        return false;
    choice.close();
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QString::fromLatin1(kDunstctl), {QStringLiteral("context")});
    // True means dunstctl succeeded, not that some action matched the label.
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

QStringList NotificationServer::closedSummaries() const {
    QStringList summaries;
    // The history is a list of groups under "data": {"data": [[{"summary": {"data": "Done"}}]]}
    // gives "Done". Empty or invalid output gives an empty list, as Qt answers missing values with
    // empty ones.
    const auto document = QJsonDocument::fromJson(dunstctl({QStringLiteral("history")}).toUtf8());
    for (const auto &group : document.object().value(QStringLiteral("data")).toArray()) {
        for (const auto &notice : group.toArray()) {
            summaries.append(
                notice.toObject().value(QStringLiteral("summary")).toObject().value(QStringLiteral("data")).toString());
        }
    }
    return summaries;
}

void NotificationServer::stopBus() {
    if (!connectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName_);
    // Cleared so that the destructor does not disconnect again. Xvfb keeps running until then.
    connectionName_.clear();
    stop(dunst_);
    stop(dbus_);
}

} // namespace fixtures
