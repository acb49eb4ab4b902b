// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/StatisticsCardView.h"

#include "app/AppStats.h"
#include "style/Theme.h"
#include "views/StatView.h"

#include <QHBoxLayout>
#include <QPainter>

namespace views {

using namespace style;

namespace {
constexpr int kMaximumWidth = 360;

// A 2 by 32 rule in retroBorder with 4 pixels above and below.
class Separator : public QWidget {
public:
    Separator() {
        setFixedSize(2, 40);
        connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(0, 4, 2, 32), retroBorder()); }
};
} // namespace

StatisticsCardView::StatisticsCardView(app::AppStats &stats, engine::Layout homeLayout, QWidget *parent)
    : QWidget(parent), stats_(stats), layout_(homeLayout) {
    setObjectName(QStringLiteral("statisticsCard"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    scans_ = new StatView(QString(), tr("SCANS"));
    scans_->setObjectName(QStringLiteral("statScans"));
    trashed_ = new StatView(QString(), tr("TRASHED"));
    trashed_->setObjectName(QStringLiteral("statTrashed"));
    recovered_ = new StatView(QString(), tr("RECOVERED"));
    recovered_->setObjectName(QStringLiteral("statRecovered"));
    layout->addWidget(scans_);
    layout->addWidget(new Separator);
    layout->addWidget(trashed_);
    layout->addWidget(new Separator);
    layout->addWidget(recovered_);
    setMaximumWidth(kMaximumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(&stats_, &app::AppStats::totalScansChanged, this, &StatisticsCardView::showTotals);
    connect(&stats_, &app::AppStats::totalItemsTrashedChanged, this, &StatisticsCardView::showTotals);
    connect(&stats_, &app::AppStats::totalBytesRecoveredChanged, this, &StatisticsCardView::showTotals);
    connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
    showTotals();
}

QSize StatisticsCardView::sizeHint() const {
    return QSize(kMaximumWidth, QWidget::sizeHint().height());
}

void StatisticsCardView::showTotals() {
    scans_->setValue(QString::number(stats_.totalScans()));
    trashed_->setValue(QString::number(stats_.totalItemsTrashed()));
    recovered_->setValue(stats_.formattedBytesRecovered(layout_));
}

void StatisticsCardView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), retroSurface());
    painter.setPen(QPen(retroBorder(), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace views
