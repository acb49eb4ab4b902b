// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMetaObject>
#include <QString>

namespace app {
class MainViewModel;
}

namespace cli {

// A one-line bar on standard error that follows the view model's scan
// progress, redrawn in place. Does nothing unless standard error is a
// terminal, so redirected output stays clean. The line is cleared by finish()
// or on destruction.
class ProgressBar {
public:
    explicit ProgressBar(app::MainViewModel &viewModel);
    ~ProgressBar();
    ProgressBar(const ProgressBar &) = delete;
    ProgressBar &operator=(const ProgressBar &) = delete;

    void finish();

private:
    void draw();

    app::MainViewModel &viewModel_;
    QMetaObject::Connection progressConnection_, detailConnection_;
    bool drawn_ = false;
    int width_ = 80;
};

} // namespace cli
