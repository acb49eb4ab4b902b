// SPDX-License-Identifier: GPL-3.0-or-later
// Removing a Flatpak app through the real flatpak program, from a user
// installation built offline in the test's own home.
#include "app/MainViewModel.h"
#include "app/TrashJournal.h"
#include "app/UninstallNotes.h"
#include "app/Uninstaller.h"
#include "engine/linux/LinuxAppFacts.h"
#include "tests/support/FlatpakSystem.h"
#include "tests/support/FlatpakSystemHelper.h"
#include "tests/support/LinuxSystem.h"
#include "tests/support/PackageKitSystem.h"
#include "tests/support/TestHome.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const QString kId = QString::fromLatin1(fixtures::FlatpakSystem::appId);

template <typename Signal> bool awaitUninstaller(app::Uninstaller &uninstaller, Signal signal) {
    bool fired = false;
    const auto connection = QObject::connect(&uninstaller, signal, [&] { fired = true; });
    const bool ok = fixtures::waitUntil([&] { return fired; }, 120000);
    QObject::disconnect(connection);
    return ok;
}

class FlatpakUninstall : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = fixtures::FlatpakSystem::whyUnavailable())
            GTEST_SKIP() << *why;
        system = std::make_unique<fixtures::FlatpakSystem>(tmp.path());
        ASSERT_EQ(system->startError(), "");
        ASSERT_TRUE(system->isInstalled());
        vm = std::make_unique<app::MainViewModel>(system->locations());
        uninstaller = std::make_unique<app::Uninstaller>(vm->trash());
        vm->follow(*uninstaller);
    }

    // The fixture app as the catalogue lists it.
    std::optional<engine::AppInfo> listedApp() {
        vm->refreshInstalledApps();
        for (const auto &app : vm->installedApps()) {
            if (engine::linuxFacts(app) && engine::linuxFacts(app)->flatpakId == kId.toStdString())
                return app;
        }
        return std::nullopt;
    }

    engine::GroupedResults dataFiles() const {
        engine::GroupedResults files;
        files[engine::FileCategory::containers].push_back(
            engine::FileItem::make(system->dataFolder(), kId, engine::FileCategory::containers));
        return files;
    }

    std::optional<app::UninstallPlan> plan(const engine::AppInfo &app) {
        uninstaller->plan(app);
        if (!awaitUninstaller(*uninstaller, &app::Uninstaller::planned))
            return std::nullopt;
        return uninstaller->lastPlan();
    }

    std::optional<app::UninstallReport> uninstall(const app::UninstallPlan &plan) {
        uninstaller->uninstall(plan, dataFiles());
        if (!awaitUninstaller(*uninstaller, &app::Uninstaller::finished))
            return std::nullopt;
        return uninstaller->lastReport();
    }

    fixtures::TempDir tmp;
    std::unique_ptr<fixtures::FlatpakSystem> system;
    std::unique_ptr<app::MainViewModel> vm;
    std::unique_ptr<app::Uninstaller> uninstaller;
};

TEST_F(FlatpakUninstall, RemovesTheAppAndTrashesItsDataThenUndoBringsTheDataBack) {
    const auto app = listedApp();
    ASSERT_TRUE(app) << "the catalogue does not list " << kId.toStdString();
    EXPECT_EQ(engine::linuxFacts(*app)->flatpakInstallation, "user");
    ASSERT_TRUE(app::Uninstaller::canUninstall(*app));

    const auto planned = plan(*app);
    ASSERT_TRUE(planned);
    ASSERT_TRUE(planned->canProceed()) << planned->error.value_or(QString()).toStdString();
    EXPECT_TRUE(planned->flatpakRef.startsWith(QStringLiteral("app/") + kId + QLatin1Char('/')))
        << planned->flatpakRef.toStdString();
    EXPECT_TRUE(planned->flatpakRef.endsWith(QStringLiteral("/stable")));
    EXPECT_EQ(planned->flatpakRemote, QString::fromLatin1(fixtures::FlatpakSystem::remote));
    EXPECT_TRUE(planned->removalText().contains(planned->flatpakRef));
    EXPECT_TRUE(planned->removalText().contains(QStringLiteral("user installation")));
    EXPECT_TRUE(system->isInstalled()) << "planning removes nothing";

    const auto report = uninstall(*planned);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->removed) << report->message.toStdString();
    EXPECT_EQ(report->trashedCount, 1);
    EXPECT_FALSE(system->isInstalled());
    EXPECT_FALSE(fs::exists(system->dataFolder()));
    EXPECT_TRUE(fs::exists(system->userInstallation() / "runtime/org.brushwick.FixturePlatform"))
        << "the runtime stays";

    const auto batches = app::TrashJournal(vm->locations().stateFolder).batches();
    ASSERT_FALSE(batches.empty());
    const app::UninstallNotes notes(vm->locations().stateFolder);
    EXPECT_EQ(notes.packageOf(batches.back().id), kId);
    EXPECT_EQ(
        notes.reinstallOf(batches.back().id),
        QStringLiteral("flatpak install --user %1 %2").arg(QString::fromLatin1(fixtures::FlatpakSystem::remote), kId));

    vm->undoLastTrash();
    ASSERT_TRUE(fixtures::waitUntil([&] { return !vm->trash().isBusy() && vm->trash().history().empty(); }));
    EXPECT_TRUE(fs::exists(system->dataFolder() / "config/settings.ini"));
}

TEST_F(FlatpakUninstall, AnAppRemovedBehindOurBackPutsTheDataBackWithAClearMessage) {
    const auto app = listedApp();
    ASSERT_TRUE(app);
    const auto planned = plan(*app);
    ASSERT_TRUE(planned && planned->canProceed());

    ASSERT_TRUE(system->uninstallBehindOurBack());
    const auto report = uninstall(*planned);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->removed);
    EXPECT_TRUE(report->filesPutBack);
    EXPECT_TRUE(report->message.contains(QStringLiteral("Flatpak app %1 is no longer installed").arg(kId)))
        << report->message.toStdString();
    EXPECT_TRUE(report->message.contains(QStringLiteral("files were put back"))) << report->message.toStdString();
    EXPECT_TRUE(fs::exists(system->dataFolder() / "config/settings.ini"));
    EXPECT_TRUE(vm->state().is<app::State::Error>());

    // Planned again, it is refused before anything moves.
    const auto again = plan(*app);
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->error);
    EXPECT_TRUE(again->error->contains(QStringLiteral("no longer installed"))) << again->error->toStdString();
}

} // namespace

// Which installation the catalogue found decides the flag flatpak gets.
TEST(FlatpakCatalogue, RecordsTheInstallationEachAppIsCurrentIn) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    sys.flatpakApp("org.example.Mine", "1.0", "Type=Application\nName=Mine\n", true);
    sys.flatpakApp("org.example.Shared", "2.0", "Type=Application\nName=Shared\n", false);
    app::MainViewModel vm(sys.locations());
    vm.refreshInstalledApps();
    std::map<std::string, std::string> kinds;
    for (const auto &app : vm.installedApps()) {
        if (engine::linuxFacts(app) && !engine::linuxFacts(app)->flatpakId.empty()) {
            kinds[engine::linuxFacts(app)->flatpakId] = engine::linuxFacts(app)->flatpakInstallation;
            EXPECT_TRUE(app::Uninstaller::canUninstall(app));
        }
    }
    EXPECT_EQ(kinds,
              (std::map<std::string, std::string>{{"org.example.Mine", "user"}, {"org.example.Shared", "system"}}));
}

// An installation folder that is gone holds no app: said so before anything moves.
TEST(FlatpakUninstallWithoutItsInstallation, SaysTheAppIsGoneAndMovesNothing) {
    fixtures::TempDir tmp;
    fixtures::LinuxSystem sys(tmp.path());
    const fs::path data = sys.file(sys.home() / ".var/app/org.example.Mine/config/x");
    app::MainViewModel vm(sys.locations());
    app::Uninstaller uninstaller(vm.trash());
    vm.follow(uninstaller);
    engine::AppInfo app;
    app.name = QStringLiteral("Mine");
    app.origin = engine::AppOrigin::flatpak;
    engine::setLinuxFacts(app, engine::LinuxAppFacts{.flatpakId = "org.example.Mine",
                                                     .flatpakInstallationPath = sys.data() / "flatpak",
                                                     .flatpakInstallation = "user"});
    uninstaller.plan(app);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
    const auto plan = *uninstaller.lastPlan();
    ASSERT_TRUE(plan.error);
    EXPECT_EQ(plan.failure, platform::RemovalFailure::notInstalled);
    EXPECT_TRUE(plan.error->contains(QStringLiteral("no longer installed"))) << plan.error->toStdString();

    engine::GroupedResults files;
    files[engine::FileCategory::containers].push_back(engine::FileItem::make(sys.home() / ".var/app/org.example.Mine",
                                                                             QStringLiteral("org.example.Mine"),
                                                                             engine::FileCategory::containers));
    uninstaller.uninstall(plan, files);
    ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
    EXPECT_FALSE(uninstaller.lastReport()->removed);
    EXPECT_TRUE(fs::exists(data));
}

// Removing from the system installation as a normal user: flatpak's system
// helper asks polkit, which refuses here (no agent, no rule for this user).
// The files come back, and the message says what was refused and why.
TEST(FlatpakSystemUninstall, ARefusedAuthorisationPutsTheFilesBackAndSaysSo) {
    if (const auto why = fixtures::FlatpakSystemHelper::whyUnavailable())
        GTEST_SKIP() << *why;
    std::unique_ptr<fixtures::FlatpakSystemHelper> helper;
    fixtures::runAsUnprivilegedUser(
        [&](const fs::path &folder) {
            helper = std::make_unique<fixtures::FlatpakSystemHelper>(folder);
            ASSERT_EQ(helper->startError(), "");
        },
        [](const fs::path &folder) {
            fixtures::FlatpakSystemHelper::useFrom(folder);
            // The catalogue lists the app where flatpak keeps the system installation.
            fixtures::TempDir tmp;
            fixtures::LinuxSystem sys(tmp.path());
            const fs::path data = sys.file(sys.home() / ".var/app" / kId.toStdString() / "config/settings.ini");
            app::MainViewModel vm(fixtures::PackageKitSystem::locationsWithHome(sys.home()));
            app::Uninstaller uninstaller(vm.trash());
            vm.follow(uninstaller);
            vm.refreshInstalledApps();
            std::optional<engine::AppInfo> listed;
            for (const auto &candidate : vm.installedApps()) {
                if (engine::linuxFacts(candidate) && engine::linuxFacts(candidate)->flatpakId == kId.toStdString())
                    listed = candidate;
            }
            ASSERT_TRUE(listed) << "the catalogue does not list " << kId.toStdString();
            EXPECT_EQ(engine::linuxFacts(*listed)->flatpakInstallation, "system");
            const auto &app = *listed;
            uninstaller.plan(app);
            ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::planned));
            const auto plan = *uninstaller.lastPlan();
            ASSERT_TRUE(plan.canProceed()) << plan.error.value_or(QString()).toStdString();
            EXPECT_TRUE(plan.removalText().contains(QStringLiteral("system installation")))
                << plan.removalText().toStdString();
            EXPECT_EQ(plan.reinstallCommand(), QStringLiteral("flatpak install --system %1 %2")
                                                   .arg(QString::fromLatin1(fixtures::FlatpakSystem::remote), kId));

            engine::GroupedResults files;
            files[engine::FileCategory::containers].push_back(engine::FileItem::make(
                sys.home() / ".var/app" / kId.toStdString(), kId, engine::FileCategory::containers));
            uninstaller.uninstall(plan, files);
            ASSERT_TRUE(awaitUninstaller(uninstaller, &app::Uninstaller::finished));
            const auto report = *uninstaller.lastReport();
            EXPECT_FALSE(report.removed);
            EXPECT_EQ(report.failure, platform::RemovalFailure::notAuthorized);
            EXPECT_TRUE(report.filesPutBack);
            EXPECT_TRUE(report.message.contains(QStringLiteral("needs an administrator's approval")))
                << report.message.toStdString();
            EXPECT_TRUE(report.message.contains(QStringLiteral("files were put back"))) << report.message.toStdString();
            EXPECT_TRUE(fs::exists(data));
            EXPECT_TRUE(fs::exists(fixtures::FlatpakSystemHelper::installation(folder) / "app" / kId.toStdString()));
            EXPECT_TRUE(vm.state().is<app::State::Error>());
        });
}

TEST(FlatpakUninstallPlan, TheReinstallCommandNamesTheRemoteWhenKnown) {
    app::UninstallPlan plan;
    plan.origin = engine::AppOrigin::flatpak;
    plan.packageName = QStringLiteral("org.example.App");
    plan.flatpakInstallation = {false, "/var/lib/flatpak"};
    EXPECT_EQ(plan.reinstallCommand(), QStringLiteral("flatpak install org.example.App"));
    plan.flatpakRemote = QStringLiteral("flathub");
    EXPECT_EQ(plan.reinstallCommand(), QStringLiteral("flatpak install --system flathub org.example.App"));
}
