// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop portal's appearance settings, read over a bus of the test's own
// from a portal that answers as xdg-desktop-portal does (Read wraps the value
// in a second variant; changes come as SettingChanged).
#include "shell/SystemColorScheme.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>

#include <map>

namespace {

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::map<QString, uint> appearance;

public slots:
    QDBusVariant Read(const QString &group, const QString &key, const QDBusMessage &message) {
        const auto it = appearance.find(key);
        if (group != QLatin1String("org.freedesktop.appearance") || it == appearance.end()) {
            message.setDelayedReply(true);
            connection->send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                      QStringLiteral("Requested setting not found")));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(it->second)));
    }

public:
    // What the portal sends when a setting changes.
    void settingChanged(const QString &group, const QString &key, uint value) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        connection->send(signal);
    }

    QDBusConnection *connection = nullptr;
};

// A session bus of this test's own: a dbus-daemon on a socket in its folder.
class PrivateBus {
public:
    explicit PrivateBus(const std::filesystem::path &folder) {
        address_ = QStringLiteral("unix:path=") + QString::fromStdString((folder / "bus").native());
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--address=") + address_, QStringLiteral("--print-address")});
        ready_ = daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000);
    }
    ~PrivateBus() {
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000))
            daemon_.kill();
    }
    bool ready() const { return ready_; }
    QDBusConnection connect(const QString &name) const { return QDBusConnection::connectToBus(address_, name); }

private:
    QString address_;
    QProcess daemon_;
    bool ready_ = false;
};

} // namespace

TEST(PortalContrastTest, ReadsAndFollowsTheContrastAndTheColourScheme) {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus-daemon is missing (Debian dbus)";
    fixtures::TempDir dir;
    PrivateBus bus(dir.path());
    ASSERT_TRUE(bus.ready());
    {
        QDBusConnection portalSide = bus.connect(QStringLiteral("portal"));
        QDBusConnection appSide = bus.connect(QStringLiteral("app"));
        ASSERT_TRUE(portalSide.isConnected() && appSide.isConnected());
        FakePortal portal;
        portal.connection = &portalSide;
        portal.appearance = {{QStringLiteral("color-scheme"), 1}, {QStringLiteral("contrast"), 1}};
        ASSERT_TRUE(portalSide.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                              QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        shell::SystemColorScheme scheme;
        scheme.watchPortal(appSide);
        EXPECT_TRUE(fixtures::waitUntil([&] { return scheme.prefersHighContrast() && scheme.isDark(); }));

        // The desktop turns high contrast off, then on again.
        for (const uint value : {0u, 1u}) {
            portal.settingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"), value);
            EXPECT_TRUE(fixtures::waitUntil([&] { return scheme.prefersHighContrast() == (value == 1); })) << value;
        }
        // Another group's key of the same name changes nothing: the signal
        // after it arrives, and the contrast is still high.
        portal.settingChanged(QStringLiteral("org.example.other"), QStringLiteral("contrast"), 0u);
        portal.settingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2u);
        EXPECT_TRUE(fixtures::waitUntil([&] { return !scheme.isDark(); }));
        EXPECT_TRUE(scheme.prefersHighContrast());

        // A portal that knows no contrast key leaves the contrast alone.
        portal.appearance.erase(QStringLiteral("contrast"));
        shell::SystemColorScheme older;
        older.watchPortal(appSide);
        EXPECT_TRUE(fixtures::waitUntil([&] { return older.isDark(); }));
        EXPECT_FALSE(older.prefersHighContrast());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
}

#include "PortalContrastTest.moc"
