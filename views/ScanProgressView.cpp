// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ScanProgressView.h"

#include "style/Theme.h"
#include "views/ElidedLabel.h"
#include "views/RetroButton.h"
#include "views/RetroProgressBar.h"

#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

ScanProgressView::ScanProgressView(std::function<void()> onCancel, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scanProgressView"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->addStretch(1);

    bar_ = new RetroProgressBar(0, kBarWidth, kBarHeight, kBarSegments);
    layout->addWidget(bar_, 0, Qt::AlignHCenter);

    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    label_ = new QLabel;
    label_->setObjectName(QStringLiteral("progressLabel"));
    label_->setTextFormat(Qt::PlainText);
    styleText(label_, RetroColor::text, retroFont14());
    // A long name loses its end rather than running off the panel.
    appName_ = new ElidedLabel(RetroColor::dim, retroFont11(), QWIDGETSIZE_MAX);
    appName_->setObjectName(QStringLiteral("progressAppName"));
    appName_->setElideMode(Qt::ElideRight);
    detail_ = new ElidedLabel(RetroColor::dim, retroFont10(), 280);
    detail_->setObjectName(QStringLiteral("progressDetail"));
    header->addWidget(label_, 0, Qt::AlignHCenter);
    header->addWidget(appName_, 0, Qt::AlignHCenter);
    header->addWidget(detail_, 0, Qt::AlignHCenter);
    layout->addLayout(header);

    if (onCancel) {
        cancel_ = new RetroButton(tr("CANCEL"), QStringLiteral("xmark.circle.fill"), RetroButton::Kind::filled,
                                  RetroButton::Size::small, retroFont10());
        cancel_->setObjectName(QStringLiteral("cancelScan"));
        cancel_->setMaximumLabelWidth(160);
        cancel_->setLabelPadding(6);
        connect(cancel_, &QAbstractButton::clicked, this, [onCancel] { onCancel(); });
        layout->addSpacing(8);
        layout->addWidget(cancel_, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    setInputs({});
}

void ScanProgressView::setInputs(const Inputs &inputs) {
    inputs_ = inputs;
    bar_->setProgress(inputs.progress);
    label_->setText(inputs.label);
    bar_->setAccessibleName(inputs.label);
    appName_->setVisible(inputs.appName.has_value());
    appName_->setText(inputs.appName.value_or(QString()).toUpper());
    detail_->setVisible(inputs.detail.has_value());
    detail_->setText(inputs.detail.value_or(QString()));
}

} // namespace views
