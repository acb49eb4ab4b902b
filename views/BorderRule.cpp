#include "views/BorderRule.h"

#include "shell/Theme.h"

#include <QPainter>

namespace views {

BorderRule::BorderRule(int thickness, QWidget *parent) : QWidget(parent) {
    setFixedHeight(thickness);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&shell::Theme::instance(), &shell::Theme::changed, this, qOverload<>(&QWidget::update));
}

void BorderRule::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), shell::retroBorder());
}

} // namespace views
