// SPDX-License-Identifier: GPL-3.0-or-later
// `brushwick-cli uninstall` of a Flatpak app, against the real flatpak
// program and a user installation built offline in the test's home.
#include "tests/support/FlatpakSystem.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

QString cliPath() {
    return fixtures::cliProgram();
}

class FlatpakUninstallCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(cliPath().isEmpty()) << "BRUSHWICK_CLI is not set";
        if (const auto why = fixtures::FlatpakSystem::whyUnavailable())
            GTEST_SKIP() << *why;
        system = std::make_unique<fixtures::FlatpakSystem>(tmp.path());
        ASSERT_EQ(system->startError(), "");
    }

    fixtures::ProgramText cli(const QStringList &args) const {
        return fixtures::runProgram(cliPath(), QStringList{QStringLiteral("--layout"), QStringLiteral("linux")} + args,
                                    {.environment = system->environment()});
    }

    fixtures::TempDir tmp;
    std::unique_ptr<fixtures::FlatpakSystem> system;
};

TEST_F(FlatpakUninstallCli, DryRunNamesTheRefThenTheRemovalGoesAndUndoNamesTheReinstallCommand) {
    const QString id = QString::fromLatin1(fixtures::FlatpakSystem::appId);
    const QString data = QString::fromStdString(system->dataFolder().native());

    const auto dry = cli({QStringLiteral("uninstall"), id, QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Flatpak to remove: app/") + id + QLatin1Char('/')))
        << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("(user installation)"))) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(data)) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("nothing changed")));
    EXPECT_TRUE(system->isInstalled());
    EXPECT_TRUE(fs::exists(system->dataFolder()));

    const auto removed = cli({QStringLiteral("uninstall"), id, QStringLiteral("--yes")});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_TRUE(removed.out.contains(QStringLiteral("Removed the Flatpak app ") + id)) << removed.out.toStdString();
    EXPECT_FALSE(system->isInstalled());
    EXPECT_FALSE(fs::exists(system->dataFolder()));

    const auto undone = cli({QStringLiteral("undo"), QStringLiteral("--yes")});
    EXPECT_EQ(undone.exitCode, 0) << undone.err.toStdString();
    EXPECT_TRUE(fs::exists(system->dataFolder() / "config/settings.ini"));
    EXPECT_TRUE(undone.err.contains(
        QStringLiteral("flatpak install --user %1 %2").arg(QString::fromLatin1(fixtures::FlatpakSystem::remote), id)))
        << undone.err.toStdString();
    EXPECT_FALSE(system->isInstalled()) << "undo brings files back, not the app";
}

TEST_F(FlatpakUninstallCli, AnAppRemovedBehindOurBackIsRefusedAndTheDataStays) {
    ASSERT_TRUE(system->uninstallBehindOurBack());
    // The catalogue no longer lists it: the exported entry left with it.
    const auto run = cli(
        {QStringLiteral("uninstall"), QString::fromLatin1(fixtures::FlatpakSystem::appId), QStringLiteral("--yes")});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(fixtures::FlatpakSystem::appId))) << run.err.toStdString();
    EXPECT_TRUE(fs::exists(system->dataFolder() / "config/settings.ini"));
}

} // namespace
