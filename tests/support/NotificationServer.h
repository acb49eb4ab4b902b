// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace fixtures {

// A real desktop notification server for a test: a session D-Bus daemon of
// its own (its socket in `folder`), a virtual X display (Xvfb) and dunst
// on them, as a desktop runs them. dunstctl reads what dunst was sent and
// clicks a notice. Everything it started stops when it goes.
// whyUnavailable() says why it cannot run, for GTEST_SKIP.
class NotificationServer {
public:
    static std::optional<std::string> whyUnavailable();

    // `withServer` false: the bus only, with no notification server on it.
    explicit NotificationServer(const std::filesystem::path &folder, bool withServer = true);
    ~NotificationServer();
    NotificationServer(const NotificationServer &) = delete;
    NotificationServer &operator=(const NotificationServer &) = delete;

    // Empty when everything is up; else what failed.
    const std::string &startError() const { return startError_; }

    // The bus's address, and a connection to it made for the test.
    const QString &address() const { return address_; }
    QDBusConnection bus() const;
    // The environment of a program that should use this bus and display.
    QProcessEnvironment environment() const;

    // How many notices dunst shows now.
    int displayed() const;
    // Clicks the newest notice shown (its "default" action).
    bool clickNewest() const;
    // Picks the action labelled `label` in dunst's menu of the notices' actions.
    bool chooseAction(const QString &label) const;
    // The summaries of every notice dunst has shown and closed, newest first.
    QStringList closedSummaries() const;

    // Stops the bus (the session ends).
    void stopBus();

private:
    QString dunstctl(const QStringList &args) const;

    std::string startError_;
    QString address_;
    QString connectionName_;
    QString display_;
    QString folder_;
    std::unique_ptr<QProcess> xvfb_, dbus_, dunst_;
};

} // namespace fixtures
