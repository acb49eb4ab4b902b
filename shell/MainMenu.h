// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace app {
class MainViewModel;
}

namespace shell {

// The menu bar's commands, each a named QAction in the window's menus, with
// their shortcuts (Command is Ctrl here) and enablement kept in step with the
// view model. The shell supplies what is its own: About, the update check
// and the settings window.
class MainMenu : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> showAbout;
        std::function<void()> checkForUpdates;
        std::function<bool()> isCheckingForUpdates;
        std::function<void()> showPreferences;
    };

    MainMenu(QMainWindow &window, app::MainViewModel &viewModel, Hooks hooks);

    // Re-reads the enablement of every command.
    void updateEnablement();

private:
    QAction *add(QMenu *menu, const QString &text, const char *name);

    QMainWindow &window_;
    app::MainViewModel &vm_;
    Hooks hooks_;
    QAction *checkForUpdates_ = nullptr;
    QAction *scanForLeftovers_ = nullptr;
    QAction *undoMoveToTrash_ = nullptr;
    QAction *undo_ = nullptr;
    QAction *redo_ = nullptr;
};

} // namespace shell
