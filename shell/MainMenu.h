// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace app {
class MainViewModel;
}

namespace shell {

// The menu bar's commands, each a named QAction in the window's menus, with
// their shortcuts (Command is Ctrl here) and enablement kept in step with the
// view model. The shell supplies what is its own: About, the update check
// (absent from a build without it), the settings window and the appearance.
//
// The macOS layout keeps the Mac's menus: the application menu, Edit,
// Window, Help. The Linux layout has a desktop's File, Edit, View and Help,
// an access key on every menu and item, and one Undo. In both F10 opens the
// first menu.
class MainMenu : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> showAbout;
        // Without it there is no "Check for Updates" item.
        std::function<void()> checkForUpdates;
        std::function<bool()> isCheckingForUpdates;
        std::function<void()> showPreferences;
        // The stored appearance ("system", "light", "dark") and its writer:
        // the Linux layout's View menu offers them.
        std::function<QString()> appearanceRaw;
        std::function<void(const QString &)> setAppearanceRaw;
    };

    MainMenu(QMainWindow &window, app::MainViewModel &viewModel, engine::Layout layout, Hooks hooks);

    // Re-reads the enablement of every command.
    void updateEnablement();
    // Ticks the appearance now stored.
    void showAppearance();

private:
    QAction *add(QMenu *menu, const QString &text, const char *name);
    void buildMacMenus();
    void buildLinuxMenus();
    // The shown panel's command of that name, if it is on and on show.
    QAction *panelCommand(const char *name) const;

    QMainWindow &window_;
    app::MainViewModel &vm_;
    Hooks hooks_;
    QAction *checkForUpdates_ = nullptr;
    QAction *scanForLeftovers_ = nullptr;
    QAction *undoMoveToTrash_ = nullptr;
    QAction *undo_ = nullptr;
    QAction *redo_ = nullptr;
    QAction *export_ = nullptr;
    QAction *deepScan_ = nullptr;
    QActionGroup *appearance_ = nullptr;
};

} // namespace shell
