// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/OnboardingView.h"

#include "style/Theme.h"
#include "views/LayoutWords.h"
#include "views/OnboardingRow.h"
#include "views/RetroButton.h"
#include "views/SheetSize.h"
#include "views/SymbolView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

OnboardingView::OnboardingView(std::function<void()> onDismiss, QWidget *parent, engine::Layout homeLayout)
    : QDialog(parent), onDismiss_(std::move(onDismiss)) {
    setObjectName(QStringLiteral("onboardingSheet"));
    setWindowTitle(tr("Welcome to Brushwick"));
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 20);
    layout->setSpacing(24);
    auto *badge = new SymbolView(QStringLiteral("trash.circle.fill"), 56, RetroColor::text, 80, RetroColor::text, 0.15);
    badge->setObjectName(QStringLiteral("onboardingBadge"));
    layout->addWidget(badge, 0, Qt::AlignHCenter);
    auto *name = new QLabel(QStringLiteral("BRUSHWICK"));
    name->setObjectName(QStringLiteral("onboardingName"));
    styleText(name, RetroColor::text, retroFont26());
    layout->addWidget(name, 0, Qt::AlignHCenter);

    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(32, 0, 32, 0);
    rows->setSpacing(14);
    const auto words = LayoutWords::of(homeLayout);
    const struct {
        QString icon, title, detail;
    } kRows[] = {
        {QStringLiteral("magnifyingglass.circle.fill"), tr("SCAN APPS"),
         tr("Select an installed app to find and remove its leftover files.")},
        {QStringLiteral("trash.fill"), tr("FREE UP SPACE"),
         tr("Review files by category and move unwanted ones to the Trash.")},
        {QStringLiteral("lock.shield.fill"), words.accessTitle, words.accessDetail},
    };
    for (const auto &row : kRows) {
        auto *view = new OnboardingRow(row.icon, row.title, row.detail);
        view->setFixedWidth(kWidth - 64);
        rows->addWidget(view);
    }
    layout->addLayout(rows);

    auto *start = new RetroButton(tr("GET STARTED"), QString(), RetroButton::Kind::filled, RetroButton::Size::large,
                                  retroFont13());
    start->setObjectName(QStringLiteral("getStarted"));
    start->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(start, &QAbstractButton::clicked, this, [this] {
        if (onDismiss_)
            onDismiss_();
    });
    layout->addWidget(start, 0, Qt::AlignHCenter);
    fitToWidth(*this, kWidth);
}

void OnboardingView::keyPressEvent(QKeyEvent *event) {
    // Neither Return nor Escape alone ends the sheet.
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OnboardingView::closeEvent(QCloseEvent *event) {
    // The window's own close button counts as the button: the flag is already stored.
    QDialog::closeEvent(event);
    if (event->isAccepted() && onDismiss_)
        onDismiss_();
}

} // namespace views
