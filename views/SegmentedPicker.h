// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QButtonGroup;

namespace views {

// A row of mutually exclusive segments in the window's look; the chosen one
// is filled. Each segment has a shown text and a value.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QString text;
        QString value;
    };

    SegmentedPicker(const QList<Segment> &segments, QWidget *parent = nullptr);

    QString value() const;
    // Chooses the segment with `value` without notifying; none when no segment has it.
    void setValue(const QString &value);

signals:
    // The user chose another segment.
    void valueChosen(const QString &value);

private:
    QList<Segment> segments_;
    QButtonGroup *group_;
};

} // namespace views
