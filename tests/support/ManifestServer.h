// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-page HTTP server on 127.0.0.1 for the update check: it answers every
// request with one fixed status and body, or not at all, and keeps what it
// was asked.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <vector>

namespace fixtures {

class ManifestServer : public QObject {
    Q_OBJECT
public:
    ManifestServer();

    // The answer to every later request.
    void respond(int status, const QByteArray &body);
    // Accept connections but never answer.
    void staySilent() { silent_ = true; }

    QUrl url() const;
    // The raw head (request line and headers) of each request received.
    const std::vector<QByteArray> &requests() const { return requests_; }
    // Whether every connection has been closed by the client or by us.
    bool allConnectionsClosed() const;
    // Stops listening: later requests are refused.
    void close() { server_.close(); }

private:
    void onConnection();

    QTcpServer server_;
    std::vector<QPointer<QTcpSocket>> sockets_;
    std::vector<QByteArray> requests_;
    int status_ = 200;
    QByteArray body_;
    bool silent_ = false;
};

} // namespace fixtures
