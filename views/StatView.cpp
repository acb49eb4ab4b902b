// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/StatView.h"

#include "style/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

StatView::StatView(const QString &value, const QString &label, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    value_ = new QLabel(value);
    value_->setObjectName(QStringLiteral("statValue"));
    value_->setTextFormat(Qt::PlainText);
    value_->setAlignment(Qt::AlignCenter);
    styleText(value_, RetroColor::text, retroFont14());
    label_ = new QLabel(label);
    label_->setObjectName(QStringLiteral("statLabel"));
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    styleText(label_, RetroColor::dim, retroFont9());
    layout->addWidget(value_);
    layout->addWidget(label_);
    setMinimumWidth(80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString StatView::value() const {
    return value_->text();
}
QString StatView::label() const {
    return label_->text();
}
void StatView::setValue(const QString &value) {
    value_->setText(value);
}

} // namespace views
