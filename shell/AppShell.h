#pragma once
#include "views/ContentView.h"

#include <QObject>

#include <memory>

class QSettings;

namespace app {
class AppStats;
class MainViewModel;
} // namespace app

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
    bool isCheckingForUpdates() const { return checkingForUpdates_; }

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
    app::MainViewModel &vm_;
    QSettings &settings_;
    std::unique_ptr<MainWindow> window_;
    MainMenu *menu_ = nullptr;
    SystemColorScheme *colorScheme_;
    ApplicationFolderWatcher *folderWatcher_ = nullptr;
    bool watchPortal_;
    bool showOnboarding_;
    bool showAbout_ = false;
    bool checkingForUpdates_ = false;
    bool observingFrames_ = false;
};

} // namespace shell
