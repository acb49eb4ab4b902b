// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/RemovalWatchSetting.h"
#include "shell/UpdateCheckBuild.h"
#include "views/ContentView.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

class QSettings;

namespace app {
class AppStats;
class MainViewModel;
class UpdateChecker;
} // namespace app
namespace engine {
class ExclusionStorage;
}
namespace views {
class AboutView;
class ExclusionListView;
class OnboardingView;
class PreferencesView;
} // namespace views

namespace shell {

class ApplicationFolderWatcher;
class MainMenu;
class MainWindow;
class SystemColorScheme;

// The application object: owns the main window and its menus, runs the
// start-up sequence, keeps the title in step with the state, remembers the
// window's frame under "windowFrame", applies the appearance setting and
// refreshes the application list when an application folder changes. Reads
// and writes its settings only through the store it is given.
class AppShell : public QObject {
    Q_OBJECT
public:
    struct Options {
        views::ContentView::Services services;
        // Asks the desktop portal for its colour scheme (off in tests).
        bool watchPortal = true;
        // Where the update check reads the newest version.
        QUrl manifestUrl;
        // The exclusion store the editors change; the shared one when null.
        engine::ExclusionStorage *exclusions = nullptr;
        // Off: no update command anywhere and no request ever made. A build
        // without the check cannot turn it on.
        bool updateCheck = kUpdateCheckBuilt;
        // The removal watcher's switch; the one beside the running program when absent.
        std::optional<app::RemovalWatchSetting> removalWatch;
    };

    AppShell(app::MainViewModel &viewModel, app::AppStats &stats, QSettings &settings, Options options);
    ~AppShell() override;

    MainWindow &window() const { return *window_; }
    SystemColorScheme &colorScheme() const { return *colorScheme_; }

    // The start-up sequence; ends with the window on screen.
    void start();

    bool showOnboarding() const { return showOnboarding_; }
    void setShowOnboarding(bool show);
    bool showAbout() const { return showAbout_; }
    void setShowAbout(bool show);
    bool isCheckingForUpdates() const;
    // Whether this window offers the update check at all.
    bool offersUpdateCheck() const { return updates_ != nullptr; }
    // Opens the settings window, or brings it to the front.
    void showPreferences();
    // Opens the window on what a removed app left (the removal watcher's
    // "Review"); false when that finding is no longer kept.
    bool reviewRemovalFinding(const QUuid &id);

    // The windows and sheets while they are open (tests look at them).
    views::PreferencesView *preferences() const;
    views::AboutView *aboutSheet() const;
    views::OnboardingView *onboardingSheet() const;
    views::ExclusionListView *exclusionSheet() const;

    void updateWindowTitle();
    void restoreWindowFrame();
    void saveWindowFrame();
    void applyAppearance();
    void styleMainWindow();
    void checkForUpdates();

    QString appearanceRaw() const;
    // Stores the appearance text and applies it at once.
    void setAppearanceRaw(const QString &raw);

    static constexpr const char *kHasLaunchedKey = "hasLaunched";
    static constexpr const char *kWindowFrameKey = "windowFrame";

signals:
    void showOnboardingChanged();
    void showAboutChanged();
    void appearanceRawChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncOnboardingSheet();
    void syncExclusionSheet();

    app::MainViewModel &vm_;
    QSettings &settings_;
    app::RemovalWatchSetting removalWatch_;
    std::unique_ptr<MainWindow> window_;
    MainMenu *menu_ = nullptr;
    SystemColorScheme *colorScheme_;
    ApplicationFolderWatcher *folderWatcher_ = nullptr;
    ApplicationFolderWatcher *findingsWatcher_ = nullptr;
    bool watchPortal_;
    bool showOnboarding_;
    bool showAbout_ = false;
    bool observingFrames_ = false;
    bool started_ = false;
    engine::ExclusionStorage &exclusions_;
    app::UpdateChecker *updates_ = nullptr;
    QPointer<views::PreferencesView> preferences_;
    QPointer<views::AboutView> about_;
    QPointer<views::OnboardingView> onboarding_;
    QPointer<views::ExclusionListView> exclusionSheet_;
};

} // namespace shell
