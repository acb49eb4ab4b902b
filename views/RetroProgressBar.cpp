// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RetroProgressBar.h"

#include "style/Theme.h"
#include "views/AccessibleViews.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace views {

using namespace style;

// Draws a fixed-size track with a row of segments and writes the percentage in a column to its
// right. setProgress() changes the value, repaints and tells accessibility clients when the
// visible percentage moves. The static functions hold the arithmetic, and painting and counting
// share isSegmentLit(), so the reported count agrees with the picture. Track size and segment
// count stay as constructed, with a negative count stored as 0.
RetroProgressBar::RetroProgressBar(double progress, qreal width, qreal height, int segments, QWidget *parent)
    : QWidget(parent), progress_(progress), trackWidth_(width), trackHeight_(height), segments_(qMax(0, segments)) {
    installAccessibleViews();
    setObjectName(QStringLiteral("retroProgressBar"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void RetroProgressBar::setProgress(double progress) {
    if (progress_ == progress)
        return;
    // Must be read before progress_ is overwritten. Going from 0.421 to 0.428 repaints but sends
    // no event, as both read 42%.
    const QString before = percentText();
    progress_ = progress;
    update();
    // A reader hears each new percentage, not every fraction in between.
    if (percentText() != before) {
        // The event carries the number alone, so the percent sign is cut off first.
        QAccessibleValueChangeEvent event(this, percentText().chopped(1).toDouble());
        QAccessible::updateAccessibility(&event);
    }
}

// The comparison is strict, so zero progress lights nothing and a segment lights as soon as
// progress enters it. With 10 segments, 0.25 gives 2.5, which lights indexes 0, 1 and 2.
bool RetroProgressBar::isSegmentLit(double progress, int index, int segments) {
    return std::isfinite(progress) && progress * double(segments) > double(index);
}

int RetroProgressBar::litSegmentCount(double progress, int segments) {
    int lit = 0;
    for (int i = 0; i < segments; ++i)
        lit += isSegmentLit(progress, i, segments) ? 1 : 0;
    return lit;
}

QString RetroProgressBar::percentText(double progress) {
    const double percent = std::trunc(progress * 100.0);
    // Beyond 2^53 a double has no fraction left; clamping keeps the cast defined.
    const double limit = 9007199254740992.0;
    const qint64 whole = std::isfinite(percent) ? qint64(std::clamp(percent, -limit, limit)) : 0;
    //: A percentage beside the progress bar; %1 is the number. Languages that set a space
    //: before the sign write it here ("%1 %").
    return tr("%1%").arg(whole);
}

QSizeF RetroProgressBar::segmentSize(qreal width, qreal height, int segments) {
    // Guards the division below. A 100 by 12 track with 10 segments gives 96 / 10 - 2 = 7.6 wide
    // and 8 high.
    if (segments <= 0)
        return {0, 0};
    return {(width - 4) / segments - 2, height - 4};
}

QSize RetroProgressBar::sizeHint() const {
    return QSize(qCeil(trackWidth_ + kPercentWidth), qCeil(qMax(trackHeight_, qreal(fontMetrics().height()))));
}

void RetroProgressBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Centres the track when the widget is taller than it, as when the font's height exceeds the
    // track's.
    const qreal top = (height() - trackHeight_) / 2;
    const QRectF track(0, top, trackWidth_, trackHeight_);
    painter.fillRect(track, retroBackground());
    painter.setPen(QPen(retroBorder(), 1));
    painter.drawRect(track.adjusted(0.5, 0.5, -0.5, -0.5));

    const QSizeF segment = segmentSize(trackWidth_, trackHeight_, segments_);
    // The row of segments starts at the leading edge with 2 pixels of padding.
    qreal x = 2;
    for (int i = 0; i < segments_; ++i) {
        if (isSegmentLit(progress_, i, segments_))
            painter.fillRect(QRectF(x, top + 2, segment.width(), segment.height()), retroText());
        // Unlit segments advance too, leaving the track's background visible in their place.
        x += segment.width() + 2;
    }

    painter.setPen(retroText());
    painter.setFont(retroFont10());
    painter.drawText(QRectF(trackWidth_, 0, kPercentWidth, height()), Qt::AlignRight | Qt::AlignVCenter,
                     percentText(progress_));
}

} // namespace views
