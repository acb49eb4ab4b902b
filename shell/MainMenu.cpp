// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainMenu.h"

#include "app/MainViewModel.h"
#include "shell/WebSite.h"

#include <QAction>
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
} // namespace

QAction *MainMenu::add(QMenu *menu, const QString &text, const char *name) {
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

MainMenu::MainMenu(QMainWindow &window, app::MainViewModel &viewModel, Hooks hooks)
    : QObject(&window), window_(window), vm_(viewModel), hooks_(std::move(hooks)) {
    QMenuBar *bar = window.menuBar();

    QMenu *appMenu = bar->addMenu(tr("Brushwick"));
    appMenu->setObjectName(QStringLiteral("applicationMenu"));
    QAction *about = add(appMenu, tr("About Brushwick"), "about");
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this] {
        if (hooks_.showAbout)
            hooks_.showAbout();
    });
    checkForUpdates_ = add(appMenu, tr("Check for Updates…"), "checkForUpdates");
    checkForUpdates_->setMenuRole(QAction::ApplicationSpecificRole);
    connect(checkForUpdates_, &QAction::triggered, this, [this] {
        if (hooks_.checkForUpdates)
            hooks_.checkForUpdates();
        updateEnablement();
    });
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
    undo_ = add(edit,
                tr("Undo") + QLatin1Char('\t') + QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText),
                "undo");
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

    connect(&vm_, &app::MainViewModel::stateChanged, this, &MainMenu::updateEnablement);
    connect(&vm_.trash(), &app::TrashController::historyChanged, this, &MainMenu::updateEnablement);
    updateEnablement();
}

void MainMenu::updateEnablement() {
    checkForUpdates_->setEnabled(!(hooks_.isCheckingForUpdates && hooks_.isCheckingForUpdates()));
    scanForLeftovers_->setEnabled(!vm_.isScanning());
    const bool canUndo = !vm_.trash().history().empty();
    undoMoveToTrash_->setEnabled(canUndo);
    undo_->setEnabled(canUndo);
    redo_->setEnabled(false);
}

} // namespace shell
