// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ManifestServer.h"

#include <QHostAddress>

#include <memory>

namespace fixtures {

ManifestServer::ManifestServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &ManifestServer::onConnection);
}

void ManifestServer::respond(int status, const QByteArray &body) {
    status_ = status;
    body_ = body;
    silent_ = false;
}

QUrl ManifestServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/brushwick/version.json").arg(server_.serverPort()));
}

bool ManifestServer::allConnectionsClosed() const {
    for (const auto &socket : sockets_) {
        if (socket && socket->state() != QAbstractSocket::UnconnectedState)
            return false;
    }
    return true;
}

void ManifestServer::onConnection() {
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        sockets_.emplace_back(socket);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            requests_.push_back(buffer->left(end));
            buffer->clear();
            if (silent_)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + " Status\r\n" +
                              "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body_.size()) +
                              "\r\nConnection: close\r\n\r\n";
            socket->write(head + body_);
            socket->disconnectFromHost();
        });
    }
}

} // namespace fixtures
