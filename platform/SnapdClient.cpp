// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SnapdClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

namespace {
using Failure = RemovalFailure;

// A change with its task list is a few KiB; anything near this is not snapd.
constexpr curl_off_t kMaxReplyBytes = 8 * 1024 * 1024;
// No single request may take longer than this, whatever the overall deadline.
constexpr qint64 kRequestLimitMs = 60 * 1000;
constexpr qint64 kConnectLimitMs = 10 * 1000;

struct Response {
    int status = 0;
    QJsonObject body;
    std::optional<RemovalOutcome> transportError;
};

struct Reply {
    QByteArray bytes;
    bool tooLarge = false;
};

size_t collect(char *data, size_t size, size_t count, void *userData) {
    auto &reply = *static_cast<Reply *>(userData);
    const size_t bytes = size * count;
    if (curl_off_t(reply.bytes.size()) + curl_off_t(bytes) > kMaxReplyBytes) {
        reply.tooLarge = true;
        return 0; // curl stops with a write error
    }
    reply.bytes.append(data, qsizetype(bytes));
    return bytes;
}

// Brushwick's own words for what went wrong (snapd's and libcurl's stay as
// they come): the user reads them in the uninstaller's message.
RemovalOutcome tooLarge() {
    //: Why snapd's answer could not be read
    return {Failure::unreadable,
            QCoreApplication::translate("platform::SnapdClient", "its answer is larger than 8 MiB")};
}

RemovalOutcome noCurl() {
    //: Why snapd could not be asked: libcurl is the library that talks to it
    return {Failure::noService, QCoreApplication::translate("platform::SnapdClient", "libcurl could not start")};
}

// Once per process, before any thread makes a handle.
bool curlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

RemovalOutcome transportFailure(CURLcode code, const char *message, const Reply &reply) {
    const QString detail = QString::fromUtf8(*message ? message : curl_easy_strerror(code));
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        return {Failure::noService, detail};
    case CURLE_OPERATION_TIMEDOUT:
        return {Failure::timedOut, detail};
    case CURLE_FILESIZE_EXCEEDED:
        return tooLarge();
    case CURLE_WRITE_ERROR:
        if (reply.tooLarge)
            return tooLarge();
        return {Failure::unreadable, detail};
    default:
        // A connection closed mid-answer, a broken chunk, anything not HTTP.
        return {Failure::unreadable, detail};
    }
}

// One HTTP/1.1 exchange over snapd's socket, through libcurl: it reads a
// reply framed by length or in chunks (Go's server chunks any answer larger
// than its write buffer), and a reply cut short is an error, never a body.
Response exchange(const QString &socketPath, const char *method, const QByteArray &path, const QByteArray &body,
                  QDeadlineTimer deadline) {
    if (!curlReady())
        return {0, {}, noCurl()};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {0, {}, noCurl()};
    const qint64 remaining = deadline.remainingTime();
    if (remaining == 0)
        return {0, {}, RemovalOutcome{Failure::timedOut, {}}};
    const long limit = long(remaining < 0 ? kRequestLimitMs : std::min(remaining, kRequestLimitMs));

    curl_slist *headers = curl_slist_append(nullptr, "X-Allow-Interaction: true");
    if (!body.isEmpty())
        headers = curl_slist_append(headers, "Content-Type: application/json");
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);
    const QByteArray socket = QFile::encodeName(socketPath);
    // The host is a placeholder: the socket is the address. Only our own
    // percent-encoded path follows it.
    const QByteArray url = "http://localhost" + path;
    char message[CURL_ERROR_SIZE] = {};
    Reply reply;
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_UNIX_SOCKET_PATH, socket.constData());
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (!body.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    }
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L); // a worker thread: no SIGALRM for timeouts
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(limit, kConnectLimitMs));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, limit);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, kMaxReplyBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, message);

    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK)
        return {0, {}, transportFailure(code, message, reply)};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    Response response;
    response.status = int(status);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // An error status still says enough; a success we cannot read says nothing.
        if (status >= 200 && status < 300)
            return {response.status,
                    {},
                    RemovalOutcome{Failure::unreadable,
                                   //: Why snapd's answer could not be read: JSON is the format it answers in
                                   QCoreApplication::translate("platform::SnapdClient", "not a JSON object")}};
    } else {
        response.body = document.object();
    }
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
        const QJsonValue resultValue = polled.body.value(QStringLiteral("result"));
        //: Why snapd's answer could not be read: it told of a change (its task of removing the snap) without
        //: saying how that task stands
        if (!resultValue.isObject())
            return {Failure::unreadable,
                    QCoreApplication::translate("platform::SnapdClient", "a change without its status")};
        const QJsonObject result = resultValue.toObject();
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
