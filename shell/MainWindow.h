// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/ContentView.h"

#include <QMainWindow>

namespace app {
class AppStats;
class MainViewModel;
} // namespace app

namespace shell {

// The single main window, found by its identifier "main": the content view
// with its toolbar, in the window's fonts and greys, never smaller than
// 720 by 480.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(app::MainViewModel &viewModel, app::AppStats &stats, views::ContentView::Services services,
               QWidget *parent = nullptr);

    views::ContentView *content() const { return content_; }

    static constexpr const char *kIdentifier = "main";
    static constexpr QSize kMinimumSize{720, 480};
    static constexpr QSize kDefaultSize{960, 640};

    // The first top-level window whose identifier is "main", if any.
    static QWidget *find();

protected:
    // A close (or quit, or logout) during a trash batch stops the batch and
    // waits until it has rolled back, with the trashing panel up.
    void closeEvent(QCloseEvent *event) override;

private:
    app::MainViewModel &vm_;
    views::ContentView *content_;
    bool closeWaiting_ = false;
};

} // namespace shell
