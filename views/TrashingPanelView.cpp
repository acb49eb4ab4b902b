// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TrashingPanelView.h"

#include "style/Theme.h"
#include "views/BusyIndicatorView.h"
#include "views/ElidedLabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

// Shows a centred column of spinner, title and optional detail line; the constructor builds it
// once and ends with an empty setDetail, so the panel starts without a detail until the owner
// passes one.
TrashingPanelView::TrashingPanelView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trashingPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addStretch(1);
    // The platform's small spinner is about 20 across; scaled by 1.2.
    layout->addWidget(new BusyIndicatorView(24), 0, Qt::AlignHCenter);
    auto *title = new QLabel(tr("MOVING FILES TO TRASH..."));
    title->setObjectName(QStringLiteral("trashingTitle"));
    styleText(title, RetroColor::text, retroFont13());
    layout->addWidget(title, 0, Qt::AlignHCenter);
    detail_ = new ElidedLabel(RetroColor::dim, retroFont10(), 300);
    detail_->setObjectName(QStringLiteral("trashingDetail"));
    layout->addWidget(detail_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    setDetail(std::nullopt);
}

// No value hides the label and also clears it, so an old item does not linger. A present but empty
// string leaves the label visible.
void TrashingPanelView::setDetail(const std::optional<QString> &detail) {
    detail_->setVisible(detail.has_value());
    detail_->setText(detail.value_or(QString()));
}

} // namespace views
