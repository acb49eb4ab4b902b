// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QDialog>

#include <functional>

namespace views {

// The first-launch sheet: what the program does and that it needs access to
// other programs' files (in the words of `layout`). "GET STARTED" (Ctrl+Return) runs onDismiss; so does
// closing the window, and plain Escape does nothing.
class OnboardingView : public QDialog {
    Q_OBJECT
public:
    explicit OnboardingView(std::function<void()> onDismiss, QWidget *parent = nullptr,
                            engine::Layout layout = engine::Layout::macos);

    static constexpr int kWidth = 460;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void()> onDismiss_;
};

} // namespace views
