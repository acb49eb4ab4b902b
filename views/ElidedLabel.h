#pragma once
#include "style/Theme.h"

#include <QWidget>

namespace views {

// One line of text that loses its middle when wider than its maximum width,
// keeping the beginning and the end. The full text is its tool tip.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(style::RetroColor color, const QFont &font, int maximumTextWidth, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // What is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    style::RetroColor color_;
    int maximumTextWidth_;
    QString text_;
};

} // namespace views
