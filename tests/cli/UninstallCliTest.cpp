// SPDX-License-Identifier: GPL-3.0-or-later
// `brushwick-cli uninstall` against the machine's real dpkg and PackageKit,
// with a home of its own.
#include "tests/support/PackageKitSystem.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestHome.h"
#include "tests/support/XdgFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

const std::string kApp = "brushwick-test-fixture-app";
const std::string kPlugin = "brushwick-test-fixture-plugin";

QString q(const fs::path &path) {
    return QString::fromStdString(path.native());
}

class UninstallCli : public ::testing::Test {
protected:
    static QString cliPath() { return fixtures::cliProgram(); }

    void SetUp() override {
        ASSERT_FALSE(cliPath().isEmpty()) << "BRUSHWICK_CLI is not set";
        settings = home() / ".config" / kApp / "settings.ini";
        fs::create_directories(settings.parent_path());
        std::ofstream(settings) << "colour=blue\n";
    }
    void TearDown() override { system.reset(); }

    // The real package stack with the fixture app installed, or a skip.
    bool startSystem() {
        if (const auto why = fixtures::PackageKitSystem::whyUnavailable()) {
            skipReason = *why;
            return false;
        }
        system = std::make_unique<fixtures::PackageKitSystem>();
        EXPECT_EQ(system->startError(), "");
        EXPECT_EQ(system->install(fixtures::PackageKitSystem::appPackage(kApp)), "");
        return system->startError().empty();
    }

    fs::path home() const { return tmp.path() / "home"; }

    fixtures::ProgramText cli(const QStringList &args) const {
        auto env = fixtures::XdgFolders::below(home()).environment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
        return fixtures::runProgram(cliPath(), QStringList{QStringLiteral("--layout"), QStringLiteral("linux")} + args,
                                    {.environment = env});
    }

    fixtures::TempDir tmp;
    fs::path settings;
    std::unique_ptr<fixtures::PackageKitSystem> system;
    std::string skipReason;
};

TEST_F(UninstallCli, DryRunChangesNothingThenTheRemovalGoesAndUndoNamesTheReinstallCommand) {
    if (!startSystem())
        GTEST_SKIP() << skipReason;
    const QString app = QString::fromStdString(kApp);

    const auto dry = cli({QStringLiteral("uninstall"), app, QStringLiteral("--dry-run")});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Packages to remove: ") + app)) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(q(settings.parent_path()))) << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("nothing changed")));
    EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kApp));
    EXPECT_TRUE(fs::exists(settings));

    const auto asked = cli({QStringLiteral("uninstall"), app});
    EXPECT_EQ(asked.exitCode, 2) << "a pipe never answers for the user";
    EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kApp));

    const auto removed = cli({QStringLiteral("uninstall"), app, QStringLiteral("--yes")});
    EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
    EXPECT_TRUE(removed.out.contains(QStringLiteral("Removed the package ") + app)) << removed.out.toStdString();
    EXPECT_FALSE(fixtures::PackageKitSystem::isInstalled(kApp));
    EXPECT_FALSE(fs::exists(settings));

    const auto undone = cli({QStringLiteral("undo"), QStringLiteral("--yes")});
    EXPECT_EQ(undone.exitCode, 0) << undone.err.toStdString();
    EXPECT_TRUE(fs::exists(settings));
    EXPECT_TRUE(undone.err.contains(QStringLiteral("install ") + app)) << undone.err.toStdString();
    EXPECT_FALSE(fixtures::PackageKitSystem::isInstalled(kApp)) << "undo brings files back, not packages";
}

TEST_F(UninstallCli, RefusesWhenAnotherPackageDependsOnItAndMovesNothing) {
    if (!startSystem())
        GTEST_SKIP() << skipReason;
    ASSERT_EQ(system->install({kPlugin, kApp, {{"/usr/share/" + kPlugin + "/README", "plugin\n", false}}}), "");
    const auto run = cli({QStringLiteral("uninstall"), QString::fromStdString(kApp), QStringLiteral("--yes")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString::fromStdString(kPlugin) + QStringLiteral(", which depends on it")))
        << run.err.toStdString();
    EXPECT_TRUE(fixtures::PackageKitSystem::isInstalled(kApp));
    EXPECT_TRUE(fs::exists(settings));
}

struct UsageCase {
    const char *name;
    QStringList args;
    int exitCode;
    const char *message;
    friend void PrintTo(const UsageCase &c, std::ostream *os) { *os << c.name; }
};

class UninstallCliUsage : public UninstallCli, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UninstallCliUsage, SaysWhatIsWrong) {
    const auto run = cli(GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(GetParam().message))) << run.err.toStdString();
    EXPECT_TRUE(fs::exists(settings));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UninstallCliUsage,
    ::testing::Values(UsageCase{"NoApplication", {QStringLiteral("uninstall")}, 2, "uninstall needs one application"},
                      UsageCase{"TwoApplications",
                                {QStringLiteral("uninstall"), QStringLiteral("a"), QStringLiteral("b")},
                                2,
                                "unexpected argument 'b'"},
                      UsageCase{"UnknownApplication",
                                {QStringLiteral("uninstall"), QStringLiteral("no-such-app-here")},
                                2,
                                "no-such-app-here"},
                      UsageCase{"UnknownOption",
                                {QStringLiteral("uninstall"), QStringLiteral("x"), QStringLiteral("--trash")},
                                2,
                                "--trash"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
