// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/SegmentedPicker.h"

#include "style/Theme.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>

namespace views {

using namespace style;

namespace {
// One segment: filled with retroText when chosen, outlined otherwise.
class SegmentButton : public QAbstractButton {
public:
    explicit SegmentButton(const QString &text) {
        setText(text);
        setCheckable(true);
        setFont(retroFont11());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }
    QSize sizeHint() const override { return QSize(fontMetrics().horizontalAdvance(text()) + 24, 26); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        if (isDown())
            painter.setOpacity(0.7);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillRect(rect(), isChecked() ? retroText() : withOpacity(retroText(), 0.05));
        painter.setPen(QPen(withOpacity(retroText(), 0.5), 1));
        painter.drawRect(frame);
        if (hasFocus()) {
            drawFocusMark(painter, QRectF(rect()).adjusted(2, 2, -2, -2),
                          isChecked() ? retroBackground() : retroText());
        }
        painter.setPen(isChecked() ? retroBackground() : retroText());
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};
} // namespace

SegmentedPicker::SegmentedPicker(const QList<Segment> &segments, QWidget *parent)
    : QWidget(parent), segments_(segments), group_(new QButtonGroup(this)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = 0; i < segments_.size(); ++i) {
        auto *button = new SegmentButton(segments_[i].text);
        button->setObjectName(QStringLiteral("segment_") + segments_[i].value);
        group_->addButton(button, int(i));
        layout->addWidget(button);
    }
    group_->setExclusive(true);
    // The segments sit side by side at their own width, wherever the picker is placed.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { emit valueChosen(segments_[id].value); });
}

QString SegmentedPicker::value() const {
    const int id = group_->checkedId();
    return id < 0 ? QString() : segments_[id].value;
}

void SegmentedPicker::setValue(const QString &value) {
    for (qsizetype i = 0; i < segments_.size(); ++i) {
        if (segments_[i].value == value) {
            group_->button(int(i))->setChecked(true);
            return;
        }
    }
    // An unknown stored value leaves no segment chosen.
    group_->setExclusive(false);
    for (QAbstractButton *button : group_->buttons())
        button->setChecked(false);
    group_->setExclusive(true);
}

} // namespace views
