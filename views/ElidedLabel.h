// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "style/Theme.h"

#include <QWidget>

namespace views {

// One line of text that is shortened with "…" when wider than it is given
// (and never wider than its maximum width), in the middle by default so the
// beginning and the end stay. It is never cut mid-glyph. The full text is its
// tool tip and what a screen reader hears.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(style::RetroColor color, const QFont &font, int maximumTextWidth, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // What is drawn at the current width.
    QString shownText() const;
    // Where the text loses its surplus (middle by default) and where it sits
    // in the label (centred by default).
    void setElideMode(Qt::TextElideMode mode);
    void setAlignment(Qt::Alignment alignment);
    void setColor(style::RetroColor color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    style::RetroColor color_;
    int maximumTextWidth_;
    QString text_;
    Qt::TextElideMode elideMode_ = Qt::ElideMiddle;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

} // namespace views
