// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace platform {

namespace {
// Sends notices to the notification server and turns its answers into a callback and Qt signals.
// The id that notify() hands to `done` is the one close() takes and the one both signals carry.
// The slots forward each id unfiltered, so a receiver must compare it with the ids it was given.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
constexpr int kTimeoutMs = 5000;
} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject *parent) : QObject(parent), bus_(bus) {
    // Only from the process that owns the server's name (Qt follows its
    // owner): another program on the bus cannot click our notices.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    // Slots are matched by their text at run time: changing a slot's name or parameter types still
    // compiles but breaks the link.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

void DesktopNotifications::notify(const Notice &notice,
                                  std::function<void(std::optional<quint32>, const QString &)> done) {
    if (!bus_.isConnected()) {
        // Here `done` runs before notify() returns; otherwise it runs later, from the event loop.
        done(std::nullopt, QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    if (!notice.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), notice.desktopEntry);
    // The casts fix the D-Bus types of the signature: 0 replaces no earlier notice, -1 leaves the
    // expiry to the server.
    call << QStringLiteral("Brushwick") << quint32(0) << QString() << notice.summary << notice.body << notice.actions
         << hints << qint32(-1);
    // Owned by this object: if it is destroyed before the reply, `done` is never called.
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        // Also true when the reply does not hold a single unsigned integer.
        if (reply.isError())
            done(std::nullopt, reply.error().name() + QStringLiteral(": ") + reply.error().message());
        else
            done(reply.value(), QString());
    });
}

void DesktopNotifications::close(quint32 id) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    // The reply is dropped, so a failed close goes unnoticed here.
    bus_.asyncCall(call, kTimeoutMs);
}

void DesktopNotifications::onActionInvoked(uint id, const QString &key) {
    emit actionInvoked(id, key);
}

void DesktopNotifications::onClosed(uint id, uint reason) {
    emit closed(id, reason);
}

} // namespace platform

// The meta-object code in this object alone: the removal watcher links only what it uses.
#include "moc_DesktopNotifications.cpp"
