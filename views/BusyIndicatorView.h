// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QTimer;

namespace views {

// An indeterminate progress spinner in retroText; it turns only while shown.
class BusyIndicatorView : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicatorView(int side, QWidget *parent = nullptr);

    bool isSpinning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer *timer_;
    int step_ = 0;
};

} // namespace views
