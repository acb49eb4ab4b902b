// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/HeaderButtonRow.h"

#include "style/Theme.h"
#include "views/RetroButton.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>

namespace views {

namespace {
constexpr int kSpacing = 6;
}

HeaderButtonRow::HeaderButtonRow(QWidget *header, int reserved, QWidget *parent)
    : QWidget(parent), header_(header), reserved_(reserved) {
    setObjectName(QStringLiteral("headerButtons"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(kSpacing);
    header_->installEventFilter(this);
}

RetroButton *HeaderButtonRow::addButton(const QString &title, const QString &symbol, const char *name,
                                        QAction *action) {
    auto *button =
        new RetroButton(title, symbol, RetroButton::Kind::bordered, RetroButton::Size::small, style::retroFont11());
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    layout_->addWidget(button);
    buttons_.push_back(button);
    button->setSymbolOnly(compact_);
    fitHeader(header_->width());
    return button;
}

int HeaderButtonRow::titledWidth() const {
    int width = 0;
    for (const RetroButton *button : buttons_) {
        if (!button->isHidden())
            width += button->titledSizeHint().width() + (width ? kSpacing : 0);
    }
    return width;
}

QSize HeaderButtonRow::minimumSizeHint() const {
    int width = 0;
    for (const RetroButton *button : buttons_) {
        if (!button->isHidden())
            width += button->symbolOnlySizeHint().width() + (width ? kSpacing : 0);
    }
    return QSize(width, sizeHint().height());
}

void HeaderButtonRow::fitHeader(int width) {
    const bool compact = titledWidth() > width - reserved_;
    if (compact == compact_)
        return;
    compact_ = compact;
    for (RetroButton *button : buttons_)
        button->setSymbolOnly(compact);
    updateGeometry();
}

bool HeaderButtonRow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == header_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitHeader(header_->width());
    return QWidget::eventFilter(watched, event);
}

} // namespace views
