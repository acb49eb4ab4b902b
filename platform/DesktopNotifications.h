// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// The desktop's notification server (org.freedesktop.Notifications on the
// session bus): shows a notice with actions and reports which action the
// user chose. Calls are asynchronous with a short timeout; a bus without a
// server answers an error, never a wait.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    struct Notice {
        QString summary;
        QString body;
        // Pairs of action key and label. The key "default" is the click on
        // the notice itself, which servers do not show as a button.
        QStringList actions;
        QString desktopEntry; // the sender's desktop id, for the server's icon and grouping
    };

    explicit DesktopNotifications(QDBusConnection bus, QObject *parent = nullptr);

    // `done` gets the notice's id, or nothing and the bus's error text.
    void notify(const Notice &notice, std::function<void(std::optional<quint32> id, const QString &error)> done);
    // Withdraws a notice that is still shown.
    void close(quint32 id);

signals:
    void actionInvoked(quint32 id, const QString &key);
    // reason: 1 expired, 2 dismissed by the user, 3 closed by a call, 4 other.
    void closed(quint32 id, quint32 reason);

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
};

} // namespace platform
