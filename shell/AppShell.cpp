#include "shell/AppShell.h"

#include "app/MainViewModel.h"
#include "shell/AppearanceMode.h"
#include "shell/ApplicationFolderWatcher.h"
#include "shell/MainMenu.h"
#include "shell/MainWindow.h"
#include "shell/SystemColorScheme.h"
#include "shell/Theme.h"
#include "shell/WebSite.h"
#include "shell/WindowFrame.h"
#include "shell/WindowTitle.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolTip>

namespace shell {

AppShell::AppShell(app::MainViewModel &viewModel, app::AppStats &stats, QSettings &settings, Options options)
    : vm_(viewModel), settings_(settings), colorScheme_(new SystemColorScheme(this)),
      watchPortal_(options.watchPortal),
      showOnboarding_(!settings.value(QLatin1String(kHasLaunchedKey), false).toBool()) {
    window_ = std::make_unique<MainWindow>(viewModel, stats, std::move(options.services));
    menu_ = new MainMenu(*window_, vm_,
                         {[this] { setShowAbout(true); }, [this] { checkForUpdates(); },
                          [this] { return checkingForUpdates_; }});
    connect(&vm_, &app::MainViewModel::stateChanged, this, &AppShell::updateWindowTitle);
    connect(colorScheme_, &SystemColorScheme::changed, this, [this] {
        if (effectiveAppearance(appearanceRaw()) == AppearanceMode::system)
            applyAppearance();
    });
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
    // After the window has been built and placed.
    QTimer::singleShot(0, this, &AppShell::styleMainWindow);
}

void AppShell::setShowOnboarding(bool show) {
    if (showOnboarding_ == show)
        return;
    showOnboarding_ = show;
    emit showOnboardingChanged();
}

void AppShell::setShowAbout(bool show) {
    if (showAbout_ == show)
        return;
    showAbout_ = show;
    emit showAboutChanged();
    if (!show)
        return;
    // A plain box until the About sheet arrives.
    auto *box = new QMessageBox(QMessageBox::NoIcon, tr("About Brushwick"),
                                tr("BRUSHWICK %1").arg(QApplication::applicationVersion()), QMessageBox::Ok,
                                window_.get());
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_WindowPropagation);
    connect(box, &QObject::destroyed, this, [this] { setShowAbout(false); });
    box->open();
}

void AppShell::checkForUpdates() {
    // Until the update check arrives, the product page tells the newest version.
    QDesktopServices::openUrl(webPage(QStringLiteral("/brushwick/")));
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

QString AppShell::appearanceRaw() const { return storedAppearanceRaw(settings_); }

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
    const QPalette palette = retroPalette(dark);
    if (mode != AppearanceMode::system) {
        colorScheme_->setApplicationPaletteForced(true);
        QApplication::setPalette(palette);
    }
    Theme::instance().setDark(dark);
    main->setPalette(palette);
    for (QMenu *menu : main->findChildren<QMenu *>())
        menu->setPalette(palette);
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
