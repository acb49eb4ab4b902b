// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainMenu.h"

#include "app/MainViewModel.h"
#include "shell/WebSite.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenuBar>

namespace shell {

namespace {
// The Edit commands go to the focused widget, as a key press would.
void sendToFocus(const char *slot) {
    if (QWidget *focus = QApplication::focusWidget())
        QMetaObject::invokeMethod(focus, slot);
}

const engine::GroupedResults *shownResults(const app::State &state) {
    if (const auto *scanned = state.as<app::State::Scanned>())
        return &scanned->files.get();
    if (const auto *leftovers = state.as<app::State::LeftoverScanned>())
        return &leftovers->files.get();
    return nullptr;
}

QWidget *windowToArrange(QMainWindow &fallback) {
    QWidget *active = QApplication::activeWindow();
    return active ? active : &fallback;
}

// A key the shown panel answers itself: the menu names it without claiming it,
// as one key can hold only one shortcut in a window.
QString withKeyShown(const QString &text, const QKeySequence &key) {
    return text + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}
} // namespace

QAction *MainMenu::add(QMenu *menu, const QString &text, const char *name) {
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

MainMenu::MainMenu(QMainWindow &window, app::MainViewModel &viewModel, engine::Layout layout, Hooks hooks)
    : QObject(&window), window_(window), vm_(viewModel), hooks_(std::move(hooks)) {
    if (layout == engine::Layout::linuxDesktop)
        buildLinuxMenus();
    else
        buildMacMenus();

    // F10 opens the first menu, as on every desktop; Alt and the access keys
    // are the menu bar's own.
    auto *openMenus = new QAction(tr("Open Menu"), &window_);
    openMenus->setObjectName(QStringLiteral("openMenuBar"));
    openMenus->setShortcut(QKeySequence(Qt::Key_F10));
    openMenus->setShortcutContext(Qt::WindowShortcut);
    connect(openMenus, &QAction::triggered, this, [this] {
        QMenuBar *bar = window_.menuBar();
        if (bar->actions().isEmpty())
            return;
        QAction *first = bar->actions().constFirst();
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(first);
        // With its first command lit, as a menu opened from the keyboard is.
        for (QAction *entry : first->menu()->actions()) {
            if (!entry->isSeparator() && entry->isEnabled()) {
                first->menu()->setActiveAction(entry);
                break;
            }
        }
    });
    window_.addAction(openMenus);

    connect(&vm_, &app::MainViewModel::stateChanged, this, &MainMenu::updateEnablement);
    connect(&vm_.trash(), &app::TrashController::historyChanged, this, &MainMenu::updateEnablement);
    updateEnablement();
}

void MainMenu::buildMacMenus() {
    QMenuBar *bar = window_.menuBar();

    QMenu *appMenu = bar->addMenu(tr("Brushwick"));
    appMenu->setObjectName(QStringLiteral("applicationMenu"));
    QAction *about = add(appMenu, tr("About Brushwick"), "about");
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this] {
        if (hooks_.showAbout)
            hooks_.showAbout();
    });
    if (hooks_.checkForUpdates) {
        checkForUpdates_ = add(appMenu, tr("Check for Updates…"), "checkForUpdates");
        checkForUpdates_->setMenuRole(QAction::ApplicationSpecificRole);
        connect(checkForUpdates_, &QAction::triggered, this, [this] {
            hooks_.checkForUpdates();
            updateEnablement();
        });
    }
    appMenu->addSeparator();
    scanForLeftovers_ = add(appMenu, tr("Scan for Leftover Files"), "scanForLeftoverFiles");
    scanForLeftovers_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(scanForLeftovers_, &QAction::triggered, &vm_, &app::MainViewModel::startLeftoverScan);
    appMenu->addSeparator();
    QAction *refresh = add(appMenu, tr("Refresh App List"), "refreshAppList");
    refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(refresh, &QAction::triggered, &vm_, &app::MainViewModel::refreshInstalledApps);
    appMenu->addSeparator();
    QAction *preferences = add(appMenu, tr("Preferences…"), "preferences");
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, this, [this] {
        if (hooks_.showPreferences)
            hooks_.showPreferences();
    });
    appMenu->addSeparator();
    QAction *quit = add(appMenu, tr("Quit Brushwick"), "quit");
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, &window_, &QWidget::close);

    QMenu *edit = bar->addMenu(tr("Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    // Both undo items do the same thing; one key can hold only one shortcut,
    // so the second shows the key without claiming it.
    undoMoveToTrash_ = add(edit, tr("Undo Move to Trash"), "undoMoveToTrash");
    undoMoveToTrash_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoMoveToTrash_, &QAction::triggered, &vm_, &app::MainViewModel::undoLastTrash);
    edit->addSeparator();
    undo_ = add(edit, withKeyShown(tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)), "undo");
    connect(undo_, &QAction::triggered, &vm_, &app::MainViewModel::undoLastTrash);
    redo_ = add(edit, tr("Redo"), "redo");
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    QAction *cut = add(edit, tr("Cut"), "cut");
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(cut, &QAction::triggered, this, [] { sendToFocus("cut"); });
    QAction *copy = add(edit, tr("Copy"), "copy");
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [] { sendToFocus("copy"); });
    QAction *paste = add(edit, tr("Paste"), "paste");
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(paste, &QAction::triggered, this, [] { sendToFocus("paste"); });
    edit->addSeparator();
    QAction *selectAll = add(edit, tr("Select All"), "selectAll");
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(selectAll, &QAction::triggered, this, [this] {
        if (shownResults(vm_.state()))
            vm_.resultsModel().tickAll();
    });

    QMenu *windowMenu = bar->addMenu(tr("Window"));
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    QAction *minimize = add(windowMenu, tr("Minimize"), "minimize");
    minimize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(minimize, &QAction::triggered, this, [this] { windowToArrange(window_)->showMinimized(); });
    QAction *zoom = add(windowMenu, tr("Zoom"), "zoom");
    zoom->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(zoom, &QAction::triggered, this, [this] {
        QWidget *target = windowToArrange(window_);
        if (target->isMaximized())
            target->showNormal();
        else
            target->showMaximized();
    });

    QMenu *help = bar->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction *helpPage = add(help, tr("Brushwick Help"), "help");
    helpPage->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Question), QKeySequence::HelpContents});
    connect(helpPage, &QAction::triggered, this, [] { QDesktopServices::openUrl(supportPage()); });
}

void MainMenu::buildLinuxMenus() {
    QMenuBar *bar = window_.menuBar();

    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    scanForLeftovers_ = add(file, tr("Scan &Leftovers"), "scanForLeftoverFiles");
    scanForLeftovers_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(scanForLeftovers_, &QAction::triggered, &vm_, &app::MainViewModel::startLeftoverScan);
    export_ = add(file, withKeyShown(tr("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E)), "exportResults");
    connect(export_, &QAction::triggered, this, [this] {
        if (QAction *command = panelCommand("export"))
            command->trigger();
    });
    file->addSeparator();
    QAction *quit = add(file, tr("&Quit"), "quit");
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, &window_, &QWidget::close);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    undoMoveToTrash_ = add(edit, tr("&Undo Move to Trash"), "undoMoveToTrash");
    undoMoveToTrash_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoMoveToTrash_, &QAction::triggered, &vm_, &app::MainViewModel::undoLastTrash);
    edit->addSeparator();
    QAction *cut = add(edit, tr("Cu&t"), "cut");
    cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(cut, &QAction::triggered, this, [] { sendToFocus("cut"); });
    QAction *copy = add(edit, tr("&Copy"), "copy");
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [] { sendToFocus("copy"); });
    QAction *paste = add(edit, tr("&Paste"), "paste");
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(paste, &QAction::triggered, this, [] { sendToFocus("paste"); });
    QAction *selectAll = add(edit, tr("Select &All"), "selectAll");
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(selectAll, &QAction::triggered, this, [this] {
        if (shownResults(vm_.state()))
            vm_.resultsModel().tickAll();
    });
    edit->addSeparator();
    QAction *exclusions = add(edit, tr("E&xclusions…"), "exclusions");
    connect(exclusions, &QAction::triggered, this, [this] { vm_.setShowExclusions(true); });
    QAction *preferences = add(edit, tr("Pr&eferences"), "preferences");
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    preferences->setMenuRole(QAction::PreferencesRole);
    connect(preferences, &QAction::triggered, this, [this] {
        if (hooks_.showPreferences)
            hooks_.showPreferences();
    });

    QMenu *view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    QAction *refresh = add(view, tr("&Refresh App List"), "refreshAppList");
    refresh->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)});
    connect(refresh, &QAction::triggered, &vm_, &app::MainViewModel::refreshInstalledApps);
    deepScan_ = add(view, withKeyShown(tr("&Deep Scan"), QKeySequence(Qt::CTRL | Qt::Key_D)), "deepScanResults");
    connect(deepScan_, &QAction::triggered, this, [this] {
        if (QAction *command = panelCommand("deepScan"))
            command->trigger();
    });
    view->addSeparator();
    QMenu *appearance = view->addMenu(tr("&Appearance"));
    appearance->setObjectName(QStringLiteral("appearanceMenu"));
    appearance_ = new QActionGroup(this);
    appearance_->setExclusive(true);
    const std::pair<const char *, QString> modes[] = {
        {"system", tr("Follow &System")}, {"light", tr("&Light")}, {"dark", tr("&Dark")}};
    for (const auto &[raw, text] : modes) {
        QAction *mode = add(appearance, text, (std::string("appearance_") + raw).c_str());
        mode->setCheckable(true);
        mode->setData(QString::fromLatin1(raw));
        appearance_->addAction(mode);
        connect(mode, &QAction::triggered, this, [this, mode] {
            if (hooks_.setAppearanceRaw)
                hooks_.setAppearanceRaw(mode->data().toString());
        });
    }
    showAppearance();

    QMenu *help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction *helpPage = add(help, tr("&Help"), "help");
    helpPage->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpPage, &QAction::triggered, this, [] { QDesktopServices::openUrl(supportPage()); });
    if (hooks_.checkForUpdates) {
        checkForUpdates_ = add(help, tr("Check for &Updates…"), "checkForUpdates");
        connect(checkForUpdates_, &QAction::triggered, this, [this] {
            hooks_.checkForUpdates();
            updateEnablement();
        });
    }
    help->addSeparator();
    QAction *about = add(help, tr("&About Brushwick"), "about");
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this] {
        if (hooks_.showAbout)
            hooks_.showAbout();
    });

    // A panel's command can change while the menu is closed (a deep scan
    // offered or not): read it again as a menu opens.
    for (QMenu *menu : {file, view})
        connect(menu, &QMenu::aboutToShow, this, &MainMenu::updateEnablement);
}

QAction *MainMenu::panelCommand(const char *name) const {
    for (QAction *action : window_.findChildren<QAction *>(QString::fromLatin1(name))) {
        const auto *owner = qobject_cast<const QWidget *>(action->parent());
        if (owner && owner->isVisible() && action->isEnabled())
            return action;
    }
    return nullptr;
}

void MainMenu::showAppearance() {
    if (!appearance_ || !hooks_.appearanceRaw)
        return;
    const QString raw = hooks_.appearanceRaw();
    // Any other stored text follows the system.
    QAction *shown = appearance_->actions().constFirst();
    for (QAction *mode : appearance_->actions()) {
        if (mode->data().toString() == raw)
            shown = mode;
    }
    shown->setChecked(true);
}

void MainMenu::updateEnablement() {
    if (checkForUpdates_)
        checkForUpdates_->setEnabled(!(hooks_.isCheckingForUpdates && hooks_.isCheckingForUpdates()));
    scanForLeftovers_->setEnabled(!vm_.isScanning());
    const bool canUndo = !vm_.trash().history().empty();
    undoMoveToTrash_->setEnabled(canUndo);
    if (undo_)
        undo_->setEnabled(canUndo);
    if (redo_)
        redo_->setEnabled(false);
    // The panel is swapped in after the state changes: what it offers is read
    // then and again as the menu opens.
    const bool results = shownResults(vm_.state()) != nullptr;
    if (export_)
        export_->setEnabled(results);
    if (deepScan_)
        deepScan_->setEnabled(vm_.state().is<app::State::Scanned>());
}

} // namespace shell
