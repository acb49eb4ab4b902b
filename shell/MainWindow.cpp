#include "shell/MainWindow.h"

#include "shell/Theme.h"

#include <QApplication>
#include <QToolBar>

namespace shell {

MainWindow::MainWindow(app::MainViewModel &viewModel, app::AppStats &stats, views::ContentView::Services services,
                       QWidget *parent)
    : QMainWindow(parent) {
    setObjectName(QLatin1String(kIdentifier));
    setWindowTitle(QStringLiteral("Brushwick"));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    setFont(retroFont13());
    setUnifiedTitleAndToolBarOnMac(true);
    content_ = new views::ContentView(viewModel, stats, std::move(services));
    setCentralWidget(content_);
    addToolBar(Qt::TopToolBarArea, content_->toolBar());
}

QWidget *MainWindow::find() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(kIdentifier))
            return widget;
    }
    return nullptr;
}

} // namespace shell
