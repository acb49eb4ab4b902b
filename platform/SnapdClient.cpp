// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SnapdClient.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QThread>
#include <QUrl>

#include <utility>

namespace platform {

namespace {
using Failure = RemovalFailure;

struct Response {
    int status = 0;
    QJsonObject body;
    std::optional<RemovalOutcome> transportError;
};

// One HTTP/1.1 exchange over the socket; the server closes after answering.
Response exchange(const QString &socketPath, const QByteArray &method, const QByteArray &path, const QByteArray &body,
                  QDeadlineTimer deadline) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(std::min<qint64>(deadline.remainingTime(), 10000))))
        return {0, {}, RemovalOutcome{Failure::noService, socket.errorString()}};
    QByteArray request = method + ' ' + path +
                         " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                         "X-Allow-Interaction: true\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    socket.write(request);
    QByteArray reply;
    qsizetype headerEnd = -1;
    qint64 length = -1;
    while (true) {
        if (headerEnd >= 0 && length >= 0 && reply.size() >= headerEnd + 4 + length)
            break;
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
        if (deadline.hasExpired())
            return {0, {}, RemovalOutcome{Failure::timedOut, {}}};
        if (socket.bytesAvailable() == 0)
            socket.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        reply += socket.readAll();
        if (headerEnd < 0 && (headerEnd = reply.indexOf("\r\n\r\n")) >= 0) {
            for (const QByteArray &line : reply.left(headerEnd).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
        }
    }
    if (headerEnd < 0)
        return {0, {}, RemovalOutcome{Failure::unreadable, {}}};
    const QList<QByteArray> statusLine = reply.left(reply.indexOf("\r\n")).split(' ');
    Response response;
    response.status = statusLine.size() >= 2 ? statusLine[1].toInt() : 0;
    QByteArray content = reply.mid(headerEnd + 4);
    if (length >= 0)
        content.truncate(length);
    response.body = QJsonDocument::fromJson(content).object();
    return response;
}

RemovalOutcome errorOf(const Response &response) {
    const QJsonObject result = response.body.value(QStringLiteral("result")).toObject();
    const QString kind = result.value(QStringLiteral("kind")).toString();
    const QString message = result.value(QStringLiteral("message")).toString();
    if (response.status == 401 || response.status == 403 || kind == QStringLiteral("login-required") ||
        kind == QStringLiteral("auth-cancelled"))
        return {Failure::notAuthorized, message};
    if (response.status == 404 || kind == QStringLiteral("snap-not-found") ||
        kind == QStringLiteral("snap-not-installed"))
        return {Failure::notInstalled, message};
    return {Failure::failed, message};
}

QByteArray snapPath(const QString &name) {
    return "/v2/snaps/" + QUrl::toPercentEncoding(name);
}
} // namespace

SnapdClient::SnapdClient(QString socketPath, std::chrono::milliseconds deadline)
    : socketPath_(std::move(socketPath)), deadline_(deadline) {}

RemovalCheck SnapdClient::check(const QString &name) const {
    RemovalCheck check;
    const auto response = exchange(socketPath_, "GET", snapPath(name), {}, QDeadlineTimer(deadline_));
    if (response.transportError)
        check.outcome = *response.transportError;
    else if (response.status != 200)
        check.outcome = errorOf(response);
    if (!check.outcome.ok())
        return check;
    // snapd takes nothing else with a snap.
    check.handle = name;
    check.takes = {name};
    return check;
}

RemovalOutcome SnapdClient::remove(const RemovalCheck &check, const Progress &progress) const {
    const QString &name = check.handle;
    QDeadlineTimer deadline(deadline_);
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("action"), QStringLiteral("remove")}}).toJson(QJsonDocument::Compact);
    const auto started = exchange(socketPath_, "POST", snapPath(name), body, deadline);
    if (started.transportError)
        return *started.transportError;
    const QString change = started.body.value(QStringLiteral("change")).toString();
    if (started.status != 202 || change.isEmpty())
        return errorOf(started);
    // snapd works on the change in the background; its status is asked for until it is ready.
    while (!deadline.hasExpired()) {
        const auto polled =
            exchange(socketPath_, "GET", "/v2/changes/" + QUrl::toPercentEncoding(change), {}, deadline);
        if (polled.transportError)
            return *polled.transportError;
        if (polled.status != 200)
            return errorOf(polled);
        const QJsonObject result = polled.body.value(QStringLiteral("result")).toObject();
        if (progress)
            progress(-1); // snapd's changes carry no percentage
        if (result.value(QStringLiteral("ready")).toBool()) {
            if (result.value(QStringLiteral("status")).toString() == QStringLiteral("Done"))
                return {};
            const QString err = result.value(QStringLiteral("err")).toString();
            return {Failure::failed, err};
        }
        QThread::msleep(250);
    }
    return {Failure::timedOut, {}};
}

} // namespace platform
