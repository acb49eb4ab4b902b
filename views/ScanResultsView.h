// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Uninstaller.h"
#include "views/ResultsView.h"

class QLabel;

namespace views {

class AppIconLoader;
class ElidedLabel;
class RetroButton;

// The panel of the scanned state: the application's header (icon, name,
// version, identifier) with DEEP SCAN (Ctrl+D), EXPORT (Ctrl+E) and BACK
// (Escape), and UNINSTALL for an app Brushwick removes itself (a package, snap
// or Flatpak in the Linux layout), over the shared results blocks. Commands: "deepScan", "export", "back",
// "moveToTrash", "uninstall".
class ScanResultsView : public ResultsView {
    Q_OBJECT
public:
    // `uninstaller`: removes an app Brushwick removes itself; without one
    // there is no UNINSTALL.
    explicit ScanResultsView(app::MainViewModel &viewModel, app::Uninstaller *uninstaller = nullptr,
                             QWidget *parent = nullptr);

    QString proposedFileName() const override;
    // Where the header's icon comes from when the app carries none.
    void setIconLoader(AppIconLoader *loader);

    // Texts of the uninstall confirmation.
    static QString uninstallTitle(const QString &appName);
    static QString uninstallDetails(const app::UninstallPlan &plan, int files, const QString &size);

protected:
    void updateHeader() override;

private:
    // Asks the package manager what the removal takes, then confirms or says why not.
    void planUninstall();
    void confirmUninstall();
    void uninstallFinished();

    bool canUninstall(const engine::AppInfo &app) const;
    // The header's line of work under way: the check before the
    // confirmation, or a removal that moved no files.
    void updateBusyLine();

    app::Uninstaller *uninstaller_;
    AppIconLoader *iconLoader_ = nullptr;
    QAction *uninstall_;
    RetroButton *uninstallButton_;
    bool awaitingPlan_ = false;
    bool ownUninstall_ = false;
    QLabel *icon_;
    ElidedLabel *name_;
    ElidedLabel *version_;
    ElidedLabel *identifier_;
    QWidget *busyLine_;
    QLabel *busyText_;
    QLabel *busyNote_;
};

} // namespace views
