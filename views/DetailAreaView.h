// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/State.h"
#include "views/PanelTransition.h"

#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QStackedWidget;

namespace app {
class AppStats;
class MainViewModel;
class Uninstaller;
} // namespace app

namespace views {

class AppIconLoader;
class ErrorPanelView;
class IdlePanelView;
class LeftoverScanView;
class ScanProgressView;
class ScanResultsView;
class TrashedPanelView;
class TrashingPanelView;

// The right-hand side of the window: exactly one panel for the view model's
// state, with a short transition whenever the kind of state changes. Progress
// inside one state updates the panel in place.
class DetailAreaView : public QWidget {
    Q_OBJECT
public:
    // `uninstaller`: removes a package's app from its results; without one
    // the results offer no uninstall.
    DetailAreaView(app::MainViewModel &viewModel, app::AppStats &stats, QString browseFolder,
                   std::optional<QUrl> accessSettings, app::Uninstaller *uninstaller = nullptr,
                   QWidget *parent = nullptr);

    // The panel on show.
    QWidget *currentPanel() const;
    // Gives the results header the app icons the list reads.
    void setIconLoader(AppIconLoader *loader);
    // How the results reveal and preview an item.
    void setFileHooks(std::function<void(const std::filesystem::path &)> reveal,
                      std::function<void(const std::vector<std::filesystem::path> &)> preview);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showState();
    void showProgress();

    app::MainViewModel &vm_;
    QStackedWidget *stack_;
    IdlePanelView *idle_;
    ScanProgressView *progress_;
    ScanResultsView *scanResults_;
    LeftoverScanView *leftoverResults_;
    TrashingPanelView *trashing_;
    TrashedPanelView *trashed_;
    ErrorPanelView *error_;
    int shownKind_ = -1;
    // The error on show, and whether it is about missing access.
    // What went with the uninstall's batch on show (the removed package).
    QString uninstallNote_;
    app::Uninstaller *uninstaller_;
    // How the panel on show leaves when the next one comes.
    PanelMotion leavingMotion_ = PanelMotion::fade;
};

} // namespace views
