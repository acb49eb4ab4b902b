// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"
#include <QWidget>

namespace app {
class AppStats;
}

namespace views {

class StatView;

// The start panel's card: scans, items trashed and space recovered, kept in
// step with the statistics object.
class StatisticsCardView : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsCardView(app::AppStats &stats, engine::Layout layout, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showTotals();

    app::AppStats &stats_;
    engine::Layout layout_;
    StatView *scans_;
    StatView *trashed_;
    StatView *recovered_;
};

} // namespace views
