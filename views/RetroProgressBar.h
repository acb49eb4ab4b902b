// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace views {

// A segmented bar with the percentage beside it. Segment i of n is lit when
// progress × n > i; the percentage is progress × 100 truncated toward zero,
// not clamped (1.5 reads 150%).
class RetroProgressBar : public QWidget {
    Q_OBJECT
public:
    RetroProgressBar(double progress, qreal width, qreal height, int segments, QWidget *parent = nullptr);

    double progress() const { return progress_; }
    void setProgress(double progress);
    int segments() const { return segments_; }

    // How many segments are lit: a non-finite progress lights none, a
    // negative count is taken as none.
    int litSegments() const { return litSegmentCount(progress_, segments_); }
    QString percentText() const { return percentText(progress_); }

    static bool isSegmentLit(double progress, int index, int segments);
    static int litSegmentCount(double progress, int segments);
    static QString percentText(double progress);
    // Each segment is (width − 4) / n − 2 wide and height − 4 high.
    static QSizeF segmentSize(qreal width, qreal height, int segments);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr qreal kPercentWidth = 36;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double progress_;
    qreal trackWidth_;
    qreal trackHeight_;
    int segments_;
};

} // namespace views
