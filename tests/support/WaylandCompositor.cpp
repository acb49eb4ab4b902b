// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WaylandCompositor.h"

#include <QAtomicInt>
#include <QFile>
#include <QStandardPaths>

#include <filesystem>

#include <unistd.h>

namespace fixtures {

namespace {
QString nextSocketName() {
    static QAtomicInt counter;
    return QStringLiteral("brushwick-wayland-%1-%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
}

std::string tail(QByteArray log) {
    constexpr qsizetype keep = 2000;
    if (log.size() > keep)
        log = log.right(keep);
    return log.trimmed().toStdString();
}
} // namespace

WaylandCompositor::WaylandCompositor() : socket_(nextSocketName()) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        startError_ = "weston is not installed (Debian package weston)";
        return;
    }
    // libwayland refuses a runtime folder others can read.
    std::filesystem::permissions(runtime_.path(), std::filesystem::perms::owner_all);
    const QString runtime = QFile::decodeName(QByteArray::fromStdString(runtime_.path().native()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Nested in nothing: weston would otherwise pick a running session's backend.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socket_,
                           QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                           QStringLiteral("--width=1280"), QStringLiteral("--height=800")});
    if (!weston_.waitForStarted()) {
        startError_ = "weston could not be started: " + weston_.errorString().toStdString();
        return;
    }
    const auto socket = runtime_.path() / socket_.toStdString();
    const bool up = waitUntil([&] {
        std::error_code error;
        return std::filesystem::exists(socket, error) || weston_.state() == QProcess::NotRunning;
    });
    if (!up || weston_.state() == QProcess::NotRunning) {
        if (weston_.state() != QProcess::NotRunning) {
            weston_.kill();
            weston_.waitForFinished();
        }
        startError_ = std::string(up ? "weston stopped at start" : "weston opened no socket in time") + "; its log:\n" +
                      tail(weston_.readAll());
    }
}

WaylandCompositor::~WaylandCompositor() {
    if (weston_.state() == QProcess::NotRunning)
        return;
    // weston ends its own helper clients (shell, keyboard) when it quits.
    weston_.terminate();
    if (!weston_.waitForFinished(10000)) {
        weston_.kill();
        weston_.waitForFinished();
    }
}

QProcessEnvironment WaylandCompositor::clientEnvironment(QProcessEnvironment base) const {
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                QFile::decodeName(QByteArray::fromStdString(runtime_.path().native())));
    base.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    base.remove(QStringLiteral("DISPLAY"));
    return base;
}

} // namespace fixtures
