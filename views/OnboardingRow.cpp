// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/OnboardingRow.h"

#include "style/Theme.h"
#include "views/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

OnboardingRow::OnboardingRow(const QString &icon, const QString &title, const QString &detail, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("onboardingRow"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *symbol = new SymbolView(icon, 24, RetroColor::text, 28, RetroColor::text, 0);
    symbol->setObjectName(QStringLiteral("onboardingIcon"));
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("onboardingTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    styleText(titleLabel, RetroColor::text, retroFont14());
    texts->addWidget(titleLabel);
    auto *detailLabel = new QLabel(detail);
    detailLabel->setObjectName(QStringLiteral("onboardingDetail"));
    detailLabel->setTextFormat(Qt::PlainText);
    detailLabel->setWordWrap(true);
    styleText(detailLabel, RetroColor::dim, retroFont11());
    texts->addWidget(detailLabel);
    layout->addLayout(texts, 1);
}

} // namespace views
