// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace views {

// A full-width bar of retroBorder, `thickness` pixels high, between sections.
class BorderRule : public QWidget {
    Q_OBJECT
public:
    explicit BorderRule(int thickness, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace views
