// SPDX-License-Identifier: GPL-3.0-or-later
// Removing Flatpak apps through libflatpak, on real installations built
// offline: what each failure a real installation can produce turns into.
#include "platform/FlatpakClient.h"
#include "tests/support/FlatpakSystem.h"
#include "tests/support/FlatpakSystemHelper.h"
#include "tests/support/TestHome.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;
using platform::FlatpakClient;
using platform::RemovalFailure;

namespace {

const QString kId = QString::fromLatin1(fixtures::FlatpakSystem::appId);

// Flatpak keeps an app's deployed files under app/<id> in its installation, so this folder goes
// when the app does.
fs::path appFolder(const fs::path &installation) {
    return installation / "app" / fixtures::FlatpakSystem::appId;
}

class FlatpakClientTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests can use the
    // system pointer without checking it.
    void SetUp() override {
        if (const auto why = fixtures::FlatpakSystem::whyUnavailable())
            GTEST_SKIP() << *why;
        system = std::make_unique<fixtures::FlatpakSystem>(tmp.path());
        ASSERT_EQ(system->startError(), "");
    }
    // The first value says whether the installation is the user's (true) or the system's (false).
    FlatpakClient userClient() const { return FlatpakClient({true, system->userInstallation()}); }

    // Declared before system, so it is destroyed after it: the folder outlives the installation
    // built in it.
    fixtures::TempDir tmp;
    std::unique_ptr<fixtures::FlatpakSystem> system;
};

TEST_F(FlatpakClientTest, RemovesExactlyTheCheckedRefAndLeavesItsRuntimeAndData) {
    const auto client = userClient();
    const auto check = client.check(kId);
    ASSERT_TRUE(check.outcome.ok()) << check.outcome.detail.toStdString();
    // A ref reads app/<id>/<arch>/<branch>. The start and the end are compared and the
    // architecture is left open, as it depends on the machine.
    EXPECT_TRUE(check.handle.startsWith(QStringLiteral("app/") + kId + QLatin1Char('/'))) << check.handle.toStdString();
    EXPECT_TRUE(check.handle.endsWith(QStringLiteral("/stable"))) << check.handle.toStdString();
    // What the removal would take along is the app's own ref and nothing else, so the runtime is
    // not on the list.
    EXPECT_EQ(check.takes, QStringList{check.handle});
    EXPECT_EQ(check.source, QString::fromLatin1(fixtures::FlatpakSystem::remote));

    // The whole check result is handed over, not the id, so what is removed is the ref that was
    // looked at.
    const auto removed = client.remove(check);
    ASSERT_TRUE(removed.ok()) << failureName(removed.failure) << ": " << removed.detail.toStdString();
    EXPECT_FALSE(system->isInstalled());
    EXPECT_FALSE(fs::exists(appFolder(system->userInstallation())));
    EXPECT_TRUE(fs::exists(system->userInstallation() / "runtime" / fixtures::FlatpakSystem::runtimeId));
    EXPECT_TRUE(fs::exists(system->dataFolder() / "config/settings.ini")) << "the data leaves through our Trash";
    // Asking again through the same client shows that it sees the installation as it is now, not
    // as it was at the first check.
    EXPECT_EQ(client.check(kId).outcome.failure, RemovalFailure::notInstalled);
}

// Each row: what is asked of the real user installation, and what it must
// turn into. Nothing is removed by any of them.
struct FailureRow {
    // Names the test, and also picks out the one row that IsToldByItsKindAndRemovesNothing treats
    // differently.
    const char *name;
    // Gets the fixture by non-const reference because one row uninstalls the app through it; tmp
    // is the folder the installation was built in.
    std::function<platform::RemovalOutcome(fixtures::FlatpakSystem &, const fs::path &tmp)> ask;
    RemovalFailure expected;
    // An id the detail must name, where flatpak's message carries one.
    const char *detailNames = nullptr;
};

// Takes the set-up from FlatpakClientTest and adds the parameter, so each row starts with a
// freshly built installation.
class FlatpakClientFailure : public FlatpakClientTest, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FlatpakClientFailure, IsToldByItsKindAndRemovesNothing) {
    const auto outcome = GetParam().ask(*system, tmp.path());
    EXPECT_EQ(outcome.failure, GetParam().expected)
        << failureName(outcome.failure) << ": " << outcome.detail.toStdString();
    // Null for the rows whose message has no id to look for.
    if (GetParam().detailNames)
        EXPECT_TRUE(outcome.detail.contains(QString::fromLatin1(GetParam().detailNames)))
            << outcome.detail.toStdString();
    EXPECT_TRUE(fs::exists(system->dataFolder() / "config/settings.ini"));
    EXPECT_TRUE(fs::exists(system->userInstallation() / "runtime" / fixtures::FlatpakSystem::runtimeId));
    // In that row the app is uninstalled by the test itself, so it cannot be expected to remain.
    // The row is known by its name here: renaming it in the table means renaming it here too. The
    // string_view compares the characters, not the pointers.
    if (std::string_view(GetParam().name) != "RemovedBetweenCheckAndRemoval")
        EXPECT_TRUE(system->isInstalled());
}

// For rows that must fail at the check already; the handle is dropped, as there is nothing to
// remove with it.
platform::RemovalOutcome checkIn(const fs::path &installation, const QString &id, bool user = true) {
    return FlatpakClient({user, installation}).check(id).outcome;
}

// Most rows stop at check(): a missing app or installation is notInstalled, while an id that is
// malformed is failed. The others get a good check first and spoil something before remove(), to
// show that remove() does not rely on the check still being true.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlatpakClientFailure,
    ::testing::Values(
        FailureRow{"AnAppThatIsNotInstalled",
                   [](auto &sys, auto &) { return checkIn(sys.userInstallation(), "org.brushwick.NotThere"); },
                   RemovalFailure::notInstalled},
        FailureRow{"AnInstallationFolderThatIsGone",
                   [](auto &, const fs::path &tmp) {
                       // This folder was never created; the outcome is held back so that the disk
                       // can be looked at after the check and before returning.
                       const auto outcome = checkIn(tmp / "gone", kId);
                       EXPECT_FALSE(fs::exists(tmp / "gone")) << "no installation is made where none was";
                       return outcome;
                   },
                   RemovalFailure::notInstalled},
        FailureRow{"AFolderThatIsNoInstallation", [](auto &sys, auto &) { return checkIn(sys.home(), kId); },
                   RemovalFailure::notInstalled},
        FailureRow{"AnIdWithAPathInIt",
                   [](auto &sys, auto &) { return checkIn(sys.userInstallation(), "../../runtime/x"); },
                   RemovalFailure::failed},
        FailureRow{"AnIdWithASlash",
                   [](auto &sys, auto &) { return checkIn(sys.userInstallation(), kId + "/../" + kId); },
                   RemovalFailure::failed},
        FailureRow{"AnEmptyId", [](auto &sys, auto &) { return checkIn(sys.userInstallation(), QString()); },
                   RemovalFailure::failed},
        FailureRow{"AnIdThatLooksLikeAnOption",
                   [](auto &sys, auto &) { return checkIn(sys.userInstallation(), "--delete-data"); },
                   RemovalFailure::failed},
        FailureRow{"RemovedBetweenCheckAndRemoval",
                   [](auto &sys, auto &) {
                       const FlatpakClient client({true, sys.userInstallation()});
                       const auto check = client.check(kId);
                       EXPECT_TRUE(check.outcome.ok());
                       // The app goes after the check has passed, so the handle given to remove()
                       // names something that is no longer there.
                       EXPECT_TRUE(sys.uninstallBehindOurBack());
                       return client.remove(check);
                   },
                   RemovalFailure::notInstalled},
        // The runtime the app runs on is never taken from under it.
        FailureRow{"ARuntimeAnAppNeeds",
                   [](auto &sys, auto &) {
                       const FlatpakClient client({true, sys.userInstallation()});
                       auto check = client.check(kId);
                       EXPECT_TRUE(check.outcome.ok());
                       // Swaps the checked app for its runtime. From app/<id>/x86_64/stable,
                       // section 2 is "x86_64", which gives runtime/<runtimeId>/x86_64/1. The
                       // refusal then has to come from remove(), and its message must name the app
                       // that needs the runtime.
                       check.handle = QStringLiteral("runtime/%1/%2/1")
                                          .arg(QString::fromLatin1(fixtures::FlatpakSystem::runtimeId),
                                               check.handle.section(QLatin1Char('/'), 2, 2));
                       return client.remove(check);
                   },
                   RemovalFailure::failed, fixtures::FlatpakSystem::appId},
        // Flatpak's system helper acts on its own system installation only:
        // another folder is refused, never mistaken for it.
        FailureRow{"ASystemInstallationThatIsNotFlatpaks",
                   [](auto &sys, auto &) { return checkIn(sys.userInstallation(), kId, false); },
                   RemovalFailure::failed},
        FailureRow{"ADeadlineAlreadyPassed",
                   [](auto &sys, auto &) {
                       // The check runs with the default deadline so that it can succeed. A second
                       // client on the same installation, with 0 ms to spend, then does the
                       // removal, so the timeout can come from remove() alone.
                       const FlatpakClient client({true, sys.userInstallation()});
                       auto check = client.check(kId);
                       EXPECT_TRUE(check.outcome.ok());
                       return FlatpakClient({true, sys.userInstallation()}, std::chrono::milliseconds(0)).remove(check);
                   },
                   RemovalFailure::timedOut}),
    [](const auto &info) { return std::string(info.param.name); });

// A user installation that the user may not read (made by root): told as
// flatpak's failure with its own words, and nothing is made in its place.
TEST(FlatpakClientAsUser, AnUnreadableInstallationFailsWithFlatpaksWords) {
    if (const auto why = fixtures::FlatpakSystem::whyUnavailable())
        GTEST_SKIP() << *why;
    // The first function builds the folder and the second asks about it as the unprivileged user.
    fixtures::runAsUnprivilegedUser(
        [](const fs::path &folder) {
            // Local to this function, so the second one has to work from the files left in the
            // folder.
            fixtures::FlatpakSystem system(folder);
            ASSERT_EQ(system.startError(), "");
            // Replaces the mode with 0700: the owner keeps full access, and group and others lose
            // theirs.
            fs::permissions(system.userInstallation(), fs::perms::owner_all);
        },
        [](const fs::path &folder) {
            // Spelled out because the fixture object is out of reach here; it has to stay the same
            // path as userInstallation() gives.
            const fs::path installation = folder / "home/.local/share/flatpak";
            // When the same user built the folder, 0700 lets that user in and the check would have
            // nothing to fail on.
            if (!fixtures::unprivilegedFixture())
                GTEST_SKIP() << "the installation is this user's own here: there is no refusal to show";
            const auto outcome = FlatpakClient({true, installation}).check(kId).outcome;
            // An installation that cannot be read must not pass for one that is absent, which
            // would be notInstalled.
            EXPECT_EQ(outcome.failure, RemovalFailure::failed) << failureName(outcome.failure);
            EXPECT_FALSE(outcome.detail.isEmpty());
        });
}

// The system installation, removed as a normal user: through flatpak's
// system helper on the test's own system bus, which asks polkit. No agent
// runs and no rule lets this user, so polkit refuses.
struct SystemRow {
    // Part of the test's name, so letters and digits without spaces.
    const char *name;
    // The program the bus starts as flatpak's system helper; none: not there.
    const char *helper;
    // What remove() must report; timedOut also selects the short deadline in the test.
    RemovalFailure expected;
    // No system bus at all: nothing listens where the client looks.
    bool withoutBus = false;
};

// Has no shared set-up: the building and the asking are done by different users, so both happen
// inside the test.
class FlatpakClientSystem : public ::testing::TestWithParam<SystemRow> {};

TEST_P(FlatpakClientSystem, RemovingAsAUserIsToldByItsKindAndRemovesNothing) {
    if (const auto why = fixtures::FlatpakSystemHelper::whyUnavailable())
        GTEST_SKIP() << *why;
    // Declared outside both functions so that what the first one starts is still alive while the
    // second talks to it.
    std::unique_ptr<fixtures::FlatpakSystemHelper> helper;
    fixtures::runAsUnprivilegedUser(
        [&](const fs::path &folder) {
            helper = std::make_unique<fixtures::FlatpakSystemHelper>(folder, GetParam().helper);
            ASSERT_EQ(helper->startError(), "");
        },
        [](const fs::path &folder) {
            // Comes before the setenv() below, so that the address without a listener is the one
            // left standing in the NoSystemBus row.
            fixtures::FlatpakSystemHelper::useFrom(folder);
            if (GetParam().withoutBus)
                ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (folder / "no-bus").native()).c_str(), 1);
            const fs::path installation = fixtures::FlatpakSystemHelper::installation(folder);
            // Long enough for a loaded machine, but for the row that waits on purpose.
            const auto deadline =
                GetParam().expected == RemovalFailure::timedOut ? std::chrono::seconds(3) : std::chrono::seconds(60);
            // The value false asks for the system installation. With a helper that sleeps 10
            // seconds, a deadline of 3 runs out first; the other rows get 60, so a slow start does
            // not turn their own failure into a timeout.
            const FlatpakClient client({false, installation}, deadline);
            // The check must succeed in each row, even without a bus or a helper, so the failure
            // under test comes from remove().
            const auto check = client.check(kId);
            ASSERT_TRUE(check.outcome.ok())
                << failureName(check.outcome.failure) << ": " << check.outcome.detail.toStdString();
            EXPECT_EQ(check.source, QString::fromLatin1(fixtures::FlatpakSystem::remote));
            const auto outcome = client.remove(check);
            EXPECT_EQ(outcome.failure, GetParam().expected)
                << failureName(outcome.failure) << ": " << outcome.detail.toStdString();
            // In Flatpak's layout "current" is a symbolic link to the deployed architecture and
            // branch. exists() follows it, so this also shows that its target is still there.
            EXPECT_TRUE(fs::exists(appFolder(installation) / "current"));
        });
}

// NoSystemHelper and NoSystemBus both have a null helper; the last field alone tells them apart,
// and each must give its own failure kind.
INSTANTIATE_TEST_SUITE_P(Rows, FlatpakClientSystem,
                         ::testing::Values(SystemRow{"PolkitRefuses", fixtures::FlatpakSystemHelper::realHelper,
                                                     RemovalFailure::notAuthorized},
                                           SystemRow{"NoSystemHelper", nullptr, RemovalFailure::noService},
                                           SystemRow{"NoSystemBus", nullptr, RemovalFailure::noSystemBus, true},
                                           // Started but never on the bus: the deadline ends the wait.
                                           SystemRow{"AHelperThatNeverAnswers", "/bin/sleep 10",
                                                     RemovalFailure::timedOut}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
