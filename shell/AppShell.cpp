// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AppShell.h"

#include "app/MainViewModel.h"
#include "app/RemovalWatchSetting.h"
#include "app/UpdateChecker.h"
#include "engine/ExclusionStorage.h"
#include "engine/HomeLayout.h"
#include "engine/Layout.h"
#include "engine/LeftoverRulesSetting.h"
#include "engine/RemovalWatch.h"
#include "platform/LoginItem.h"
#include "shell/ApplicationFolderWatcher.h"
#include "shell/BrushwickIcon.h"
#include "shell/KeyboardContextMenu.h"
#include "shell/MainMenu.h"
#include "shell/MainWindow.h"
#include "shell/SystemColorScheme.h"
#include "shell/UpdateAlert.h"
#include "shell/WebSite.h"
#include "shell/WindowFrame.h"
#include "shell/WindowTitle.h"
#include "style/AppearanceMode.h"
#include "style/Theme.h"
#include "views/AboutView.h"
#include "views/ExclusionListView.h"
#include "views/OnboardingView.h"
#include "views/PreferencesView.h"
#include "views/WindowPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

namespace shell {

using namespace style;

AppShell::AppShell(app::MainViewModel &viewModel, app::AppStats &stats, QSettings &settings, Options options)
    : vm_(viewModel), settings_(settings),
      removalWatch_(options.removalWatch ? *options.removalWatch : app::RemovalWatchSetting::forRunningProgram()),
      colorScheme_(new SystemColorScheme(this)), watchPortal_(options.watchPortal),
      showOnboarding_(!settings.value(QLatin1String(kHasLaunchedKey), false).toBool()),
      exclusions_(options.exclusions ? *options.exclusions : engine::ExclusionStorage::shared()) {
#if BRUSHWICK_UPDATE_CHECK
    if (options.updateCheck)
        updates_ = new app::UpdateChecker(
            {.manifestUrl = options.manifestUrl.isEmpty() ? updateManifestUrl() : options.manifestUrl}, this);
#endif
    // Every window, and About, shows the application's icon.
    QApplication::setWindowIcon(brushwickIcon());
    new KeyboardContextMenu(this);
    window_ = std::make_unique<MainWindow>(viewModel, stats, std::move(options.services));
    menu_ = new MainMenu(
        *window_, vm_, vm_.locations().layout(),
        {.showAbout = [this] { setShowAbout(true); },
         .checkForUpdates = updates_ ? std::function<void()>([this] { checkForUpdates(); }) : std::function<void()>(),
         .isCheckingForUpdates = [this] { return isCheckingForUpdates(); },
         .showPreferences = [this] { showPreferences(); },
         .appearanceRaw = [this] { return appearanceRaw(); },
         .setAppearanceRaw = [this](const QString &raw) { setAppearanceRaw(raw); }});
    connect(&vm_, &app::MainViewModel::stateChanged, this, &AppShell::updateWindowTitle);
    connect(&vm_, &app::MainViewModel::showExclusionsChanged, this, &AppShell::syncExclusionSheet);
#if BRUSHWICK_UPDATE_CHECK
    if (updates_) {
        connect(updates_, &app::UpdateChecker::checkingChanged, menu_, &MainMenu::updateEnablement);
        connect(updates_, &app::UpdateChecker::finished, this,
                [this](const app::UpdateCheckResult &result, const app::OwnVersion &own) {
                    // Over the About sheet when the check started there.
                    QWidget *over = about_ ? static_cast<QWidget *>(about_) : window_.get();
                    showUpdateResult(result, own, over);
                });
    }
#endif
    connect(this, &AppShell::appearanceRawChanged, this, [this] {
        if (preferences_)
            preferences_->generalTab()->showAppearance(appearanceRaw());
        menu_->showAppearance();
    });
    // The desktop's lightness matters only while the appearance follows it,
    // its contrast always.
    connect(colorScheme_, &SystemColorScheme::changed, this, &AppShell::applyAppearance);
}

AppShell::~AppShell() {
    if (observingFrames_)
        qApp->removeEventFilter(this);
}

void AppShell::start() {
    vm_.refreshInstalledApps();
    if (!folderWatcher_) {
        folderWatcher_ = new ApplicationFolderWatcher(vm_.locations().applicationFolders, this);
        connect(folderWatcher_, &ApplicationFolderWatcher::changed, &vm_, &app::MainViewModel::refreshInstalledApps);
    }
    // What the removal watcher finds while the window is open shows in the start panel at once.
    if (const auto data = engine::brushwickDataFolder(vm_.locations()); !findingsWatcher_ && !data.empty()) {
        findingsWatcher_ = new ApplicationFolderWatcher({data}, this);
        connect(findingsWatcher_, &ApplicationFolderWatcher::changed, &vm_,
                &app::MainViewModel::refreshRemovalFindings);
    }
    if (!observingFrames_) {
        qApp->installEventFilter(this);
        observingFrames_ = true;
    }
    updateWindowTitle();
    restoreWindowFrame();
    if (watchPortal_)
        colorScheme_->watchPortal();
    applyAppearance();
    settings_.setValue(QLatin1String(kHasLaunchedKey), true);
    window_->show();
    started_ = true;
    syncOnboardingSheet();
    // After the window has been built and placed.
    QTimer::singleShot(0, this, &AppShell::styleMainWindow);
}

void AppShell::setShowOnboarding(bool show) {
    if (showOnboarding_ == show)
        return;
    showOnboarding_ = show;
    emit showOnboardingChanged();
    syncOnboardingSheet();
}

void AppShell::syncOnboardingSheet() {
    if (showOnboarding_ && started_ && !onboarding_) {
        onboarding_ =
            new views::OnboardingView([this] { setShowOnboarding(false); }, window_.get(), vm_.locations().layout());
        onboarding_->setAttribute(Qt::WA_DeleteOnClose);
        views::attachSheet(onboarding_, window_.get());
        onboarding_->open();
    } else if (!showOnboarding_ && onboarding_) {
        onboarding_->close();
    }
}

void AppShell::setShowAbout(bool show) {
    if (showAbout_ == show)
        return;
    showAbout_ = show;
    emit showAboutChanged();
    if (!show) {
        if (about_)
            about_->close();
        return;
    }
    const app::OwnVersion own = app::ownVersion();
    about_ = new views::AboutView(
        {.version = own.version,
         .build = own.build,
         .websiteUrl = productPage().toString(),
         .supportUrl = supportPage().toString(),
         .privacyUrl = privacyPage().toString(),
         .icon = QApplication::windowIcon()},
        updates_ ? std::function<void()>([this] { checkForUpdates(); }) : std::function<void()>(), window_.get());
    about_->setAttribute(Qt::WA_DeleteOnClose);
    connect(about_, &QDialog::finished, this, [this] { setShowAbout(false); });
    views::attachSheet(about_, window_.get());
    about_->open();
}

void AppShell::syncExclusionSheet() {
    if (vm_.showExclusions() && !exclusionSheet_) {
        // A fresh sheet each time: empty list and input until it has read the store.
        exclusionSheet_ = new views::ExclusionListView(vm_, exclusions_, window_.get());
        exclusionSheet_->setAttribute(Qt::WA_DeleteOnClose);
        views::attachSheet(exclusionSheet_, window_.get());
        exclusionSheet_->open();
    } else if (!vm_.showExclusions() && exclusionSheet_) {
        exclusionSheet_->close();
    }
}

void AppShell::showPreferences() {
    if (!preferences_) {
        preferences_ = new views::PreferencesView(
            {.appearanceRaw = [this] { return appearanceRaw(); },
             .setAppearanceRaw = [this](const QString &raw) { setAppearanceRaw(raw); },
             .loginItem = platform::LoginItem::forRunningProgram(),
             .version = app::ownVersion().version,
             .layoutRaw = [] { return QString::fromLatin1(engine::layoutChoiceName(engine::storedLayoutChoice())); },
             .chooseLayout =
                 [this](const QString &raw) {
                     const auto choice = engine::layoutChoiceFromName(raw.toStdString());
                     return choice && engine::chooseLayout(*choice, vm_.locations().layout(), vm_.locations().home);
                 },
             .layoutPending =
                 [this] {
                     return engine::resolveLayout(engine::storedLayoutChoice(), vm_.locations().home) !=
                            vm_.locations().layout();
                 },
             .allLeftoverRules = engine::hasLeftoverRulesChoice(vm_.locations()) ? std::function<bool()>([] {
                 return engine::storedLeftoverRulesChoice() == engine::LeftoverRulesChoice::all;
             })
                                                                                 : std::function<bool()>(),
             .setAllLeftoverRules =
                 [](bool all) {
                     engine::storeLeftoverRulesChoice(all ? engine::LeftoverRulesChoice::all
                                                          : engine::LeftoverRulesChoice::automatic);
                 },
             .removalWatch = vm_.locations().isLinuxLayout()
                                 ? std::function<bool()>([this] { return removalWatch_.isEnabled(); })
                                 : std::function<bool()>(),
             .setRemovalWatch = [this](bool on) { return on ? removalWatch_.enable() : removalWatch_.disable(); }},
            exclusions_, vm_.locations().layout(), window_.get());
        preferences_->setAttribute(Qt::WA_DeleteOnClose);
        views::placeOver(preferences_, window_.get());
    }
    preferences_->show();
    preferences_->raise();
    preferences_->activateWindow();
}

bool AppShell::reviewRemovalFinding(const QUuid &id) {
    // The finding is read from our own data folder: the id is all that came from outside.
    const bool kept = vm_.reviewRemovalFinding(id);
    window_->raise();
    window_->activateWindow();
    return kept;
}

views::PreferencesView *AppShell::preferences() const {
    return preferences_;
}
views::AboutView *AppShell::aboutSheet() const {
    return about_;
}
views::OnboardingView *AppShell::onboardingSheet() const {
    return onboarding_;
}
views::ExclusionListView *AppShell::exclusionSheet() const {
    return exclusionSheet_;
}

// Without the check in the build no code that could ask the network is kept.
bool AppShell::isCheckingForUpdates() const {
#if BRUSHWICK_UPDATE_CHECK
    return updates_ && updates_->isChecking();
#else
    return false;
#endif
}

void AppShell::checkForUpdates() {
#if BRUSHWICK_UPDATE_CHECK
    if (updates_)
        updates_->checkForUpdates();
#endif
}

void AppShell::updateWindowTitle() {
    if (QWidget *main = MainWindow::find())
        main->setWindowTitle(windowTitle(vm_.state()));
}

void AppShell::saveWindowFrame() {
    QWidget *main = MainWindow::find();
    if (!main)
        return;
    settings_.setValue(QLatin1String(kWindowFrameKey), frameText(main->geometry()));
}

void AppShell::restoreWindowFrame() {
    const QVariant stored = settings_.value(QLatin1String(kWindowFrameKey));
    if (!stored.isValid())
        return;
    QWidget *main = MainWindow::find();
    if (!main)
        return;
    const QRect frame = frameFromText(stored.toString());
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // A frame from a screen that is gone, or an unreadable one, would put the
    // window out of sight: the platform's placement stays instead.
    if (!isUsableFrame(frame, main->minimumSize(), screens))
        return;
    main->setGeometry(frame);
}

QString AppShell::appearanceRaw() const {
    return storedAppearanceRaw(settings_);
}

void AppShell::setAppearanceRaw(const QString &raw) {
    if (appearanceRaw() == raw && settings_.contains(QLatin1String(kAppearanceKey)))
        return;
    settings_.setValue(QLatin1String(kAppearanceKey), raw);
    emit appearanceRawChanged();
    applyAppearance();
}

void AppShell::applyAppearance() {
    QWidget *main = MainWindow::find();
    if (!main)
        return;
    const AppearanceMode mode = effectiveAppearance(appearanceRaw());
    bool dark = mode == AppearanceMode::dark;
    if (mode == AppearanceMode::system) {
        // Follow the desktop: our application palette goes, so the platform's
        // shows again and its lightness can be read.
        QApplication::setPalette(QPalette());
        colorScheme_->setApplicationPaletteForced(false);
        dark = colorScheme_->isDark();
    }
    // The Linux layout's greys are readable ones; the desktop's high contrast
    // raises either layout's.
    const Contrast contrast = colorScheme_->prefersHighContrast() ? Contrast::high
                              : vm_.locations().isLinuxLayout()   ? Contrast::readable
                                                                  : Contrast::standard;
    Theme::instance().setContrast(contrast);
    const QPalette palette = retroPalette(dark, contrast);
    if (mode != AppearanceMode::system) {
        colorScheme_->setApplicationPaletteForced(true);
        QApplication::setPalette(palette);
    }
    Theme::instance().setDark(dark);
    main->setPalette(palette);
    for (QMenu *menu : main->findChildren<QMenu *>())
        menu->setPalette(palette);
    // The bars above the content follow the appearance too, whatever palette
    // the platform hands them.
    if (auto *window = qobject_cast<QMainWindow *>(main)) {
        window->menuBar()->setPalette(palette);
        window->menuBar()->update();
    }
    for (QToolBar *bar : main->findChildren<QToolBar *>()) {
        bar->setPalette(palette);
        bar->update();
    }
    QToolTip::setPalette(palette);
}

void AppShell::styleMainWindow() {
    QWidget *main = MainWindow::find();
    if (!main)
        return;
    QPalette palette = main->palette();
    palette.setColor(QPalette::Window, windowBackgroundColor());
    main->setPalette(palette);
    main->setAutoFillBackground(true);
}

bool AppShell::eventFilter(QObject *watched, QEvent *event) {
    // Any window's move or resize saves the main window's frame.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow())
        saveWindowFrame();
    return false;
}

} // namespace shell
