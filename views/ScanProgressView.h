// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace views {

class ElidedLabel;
class RetroButton;
class RetroProgressBar;

// The panel shown while a scan runs: the segmented bar with its percentage,
// the caption, the application's name (absent for the leftover scan), the
// scanner's current detail line and, when a cancel action is given, CANCEL.
// It holds nothing but what it is given.
class ScanProgressView : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::optional<QString> appName;
        std::optional<QString> detail;
        QString label;
        double progress = 0;
    };

    explicit ScanProgressView(std::function<void()> onCancel = {}, QWidget *parent = nullptr);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return inputs_; }

    static constexpr int kBarWidth = 200;
    static constexpr int kBarHeight = 16;
    static constexpr int kBarSegments = 20;

private:
    Inputs inputs_;
    RetroProgressBar *bar_;
    QLabel *label_;
    ElidedLabel *appName_;
    ElidedLabel *detail_;
    RetroButton *cancel_ = nullptr;
};

} // namespace views
