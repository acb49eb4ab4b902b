// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the removal watcher on and off from the command line: the
// autostart entry that starts it at login, and the watcher of this session,
// seen on a session bus of the test's own.
#include "app/RemovalWatchSetting.h"
#include "tests/support/NotificationServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestHome.h"

#include <QDBusConnectionInterface>
#include <QFile>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 30000;

// Gives each test a session bus of its own, without a notification server, as switching needs only
// the bus. The watcher is found by the name it holds there.
class RemovalWatchSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fixtures::NotificationServer::whyUnavailable())
            GTEST_SKIP() << *why;
        server = std::make_unique<fixtures::NotificationServer>(tmp.path(), false);
        ASSERT_EQ(server->startError(), "");
    }

    // The bus's environment goes along, so the program talks to the test's bus and not to that of
    // the person running the tests.
    fixtures::ProgramText cli(const QStringList &args) const {
        return fixtures::runProgram(QStringLiteral(BRUSHWICK_CLI_BUILT), args, {.environment = server->environment()});
    }
    // Asks the bus whether the name has an owner. A call that fails, for instance because the bus
    // is gone, counts as not running.
    bool watcherRuns() const {
        const auto reply =
            server->bus().interface()->isServiceRegistered(QLatin1String(app::RemovalWatchSetting::kBusName));
        return reply.isValid() && reply.value();
    }
    // Worked out from this process's environment, so it matches only as long as the programs
    // started here get the same XDG_CONFIG_HOME.
    static fs::path entry() {
        return fs::path(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString()) / "autostart" /
               app::RemovalWatchSetting::kEntryName;
    }

    // Declared before the server so that it is destroyed after it: the folder outlasts the bus
    // that uses it.
    fixtures::TempDir tmp;
    std::unique_ptr<fixtures::NotificationServer> server;
};

TEST_F(RemovalWatchSwitchTest, EnableWritesTheEntryAndStartsTheWatcherDisableUndoesBoth) {
    EXPECT_EQ(cli({QStringLiteral("watch")}).out, QStringLiteral("The removal watcher is off.\n"));

    const auto on = cli({QStringLiteral("watch"), QStringLiteral("--enable")});
    ASSERT_EQ(on.exitCode, 0) << on.err.toStdString();
    QFile file(QString::fromStdString(entry().native()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The line breaks on both sides make this a match of a whole line: the quoted path and no
    // arguments.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"%1\"\n").arg(QStringLiteral(BRUSHWICK_WATCH_BUILT))))
        << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
    // The command may return before the new process has taken its name on the bus, so this is
    // polled. The entry needs no wait.
    ASSERT_TRUE(fixtures::waitUntil([&] { return watcherRuns(); }, kWaitMs));
    EXPECT_EQ(cli({QStringLiteral("watch")}).out, QStringLiteral("The removal watcher is on.\n"));
    // A second start keeps the one watcher.
    EXPECT_EQ(cli({QStringLiteral("watch"), QStringLiteral("--enable")}).exitCode, 0);

    const auto off = cli({QStringLiteral("watch"), QStringLiteral("--disable")});
    ASSERT_EQ(off.exitCode, 0) << off.err.toStdString();
    EXPECT_FALSE(fs::exists(entry()));
    EXPECT_TRUE(fixtures::waitUntil([&] { return !watcherRuns(); }, kWaitMs));
    EXPECT_EQ(cli({QStringLiteral("watch")}).out, QStringLiteral("The removal watcher is off.\n"));
}

TEST_F(RemovalWatchSwitchTest, TheWatcherEndsWithItsSession) {
    QProcess watcher;
    watcher.setProcessEnvironment(server->environment());
    watcher.start(QStringLiteral(BRUSHWICK_WATCH_BUILT), {});
    ASSERT_TRUE(watcher.waitForStarted());
    // The first watcher must hold the name before the second starts, or either of them could win.
    ASSERT_TRUE(fixtures::waitUntil([&] { return watcherRuns(); }, kWaitMs));
    // One watcher per user: a second one leaves at once.
    QProcess second;
    second.setProcessEnvironment(server->environment());
    second.start(QStringLiteral(BRUSHWICK_WATCH_BUILT), {});
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    // Finding another watcher is an ordinary outcome, so the exit code is 0 and not an error.
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(watcher.state(), QProcess::Running);

    server->stopBus();
    EXPECT_TRUE(watcher.waitForFinished(kWaitMs));
    // NormalExit tells a watcher that ended by itself from one that crashed when its bus went
    // away.
    EXPECT_EQ(watcher.exitStatus(), QProcess::NormalExit);
}

TEST(RemovalWatchSwitchUsageTest, UsageErrorsAreRefused) {
    // Two switches that exclude each other, a stray word, and an option this command does not
    // take. Each gives exit code 2, and none needs a bus.
    for (const QStringList &args :
         {QStringList{QStringLiteral("watch"), QStringLiteral("--enable"), QStringLiteral("--disable")},
          QStringList{QStringLiteral("watch"), QStringLiteral("now")},
          QStringList{QStringLiteral("watch"), QStringLiteral("--json")}}) {
        const fixtures::ProgramText run = fixtures::runProgram(QStringLiteral(BRUSHWICK_CLI_BUILT), args, {});
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
    }
}

} // namespace
