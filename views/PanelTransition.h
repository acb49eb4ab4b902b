// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QWidget>

class QStackedWidget;
class QVariantAnimation;

namespace views {

// How a panel leaves the detail area.
enum class PanelMotion { fade, scaleFade };

// A short cross-fade over a stacked widget: a snapshot of the leaving panel
// fades out (shrinking a little for scale-fade) over the live entering panel,
// so the new panel is on show, and updating, at once. It removes itself.
class PanelTransition : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 250;

    // Starts a transition over `stack`, replacing one still running.
    static void start(QStackedWidget *stack, const QPixmap &leaving, PanelMotion motion);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelTransition(QStackedWidget *stack, QPixmap leaving, PanelMotion motion);

    QPixmap leaving_;
    PanelMotion motion_;
    qreal t_ = 0;
    QVariantAnimation *animation_;
};

} // namespace views
