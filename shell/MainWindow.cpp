// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindow.h"

#include "app/MainViewModel.h"
#include "shell/FileBrowser.h"
#include "shell/QuickLookService.h"
#include "style/Theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QToolBar>

namespace shell {

using namespace style;

MainWindow::MainWindow(app::MainViewModel &viewModel, app::AppStats &stats, views::ContentView::Services services,
                       QWidget *parent)
    : QMainWindow(parent), vm_(viewModel) {
    setObjectName(QLatin1String(kIdentifier));
    setWindowTitle(QStringLiteral("Brushwick"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    setFont(retroFont13());
    setUnifiedTitleAndToolBarOnMac(true);
    if (!services.reveal)
        services.reveal = &revealInFileBrowser;
    if (!services.preview)
        services.preview = [layout = viewModel.locations().layout()](const std::vector<std::filesystem::path> &paths) {
            QuickLookService::shared().preview(paths, layout);
        };
    content_ = new views::ContentView(viewModel, stats, std::move(services));
    setCentralWidget(content_);
    addToolBar(Qt::TopToolBarArea, content_->toolBar());
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!vm_.trash().isBusy()) {
        event->accept();
        return;
    }
    event->ignore();
    if (closeWaiting_)
        return; // a second request changes nothing
    closeWaiting_ = true;
    vm_.trash().interrupt();
    vm_.trash().whenIdle(this, [this] {
        closeWaiting_ = false;
        close();
    });
}

QWidget *MainWindow::find() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(kIdentifier))
            return widget;
    }
    return nullptr;
}

} // namespace shell
