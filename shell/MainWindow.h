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

private:
    views::ContentView *content_;
};

} // namespace shell
