// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/BorderRule.h"

#include "style/Theme.h"

#include <QPainter>

namespace views {

BorderRule::BorderRule(int thickness, QWidget *parent) : QWidget(parent) {
    setFixedHeight(thickness);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&style::Theme::instance(), &style::Theme::changed, this, qOverload<>(&QWidget::update));
}

void BorderRule::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), style::retroBorder());
}

} // namespace views
