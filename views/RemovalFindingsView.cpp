// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/RemovalFindingsView.h"

#include "style/Theme.h"
#include "views/RetroButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

// Lists removal findings as rows of text with a review and a dismiss button, and hides itself
// while there are none. setFindings replaces all rows at each call, and a click passes the row's
// id to the callback given to setActions. The widget removes no row by itself: a row goes when the
// owner calls setFindings again.
RemovalFindingsView::RemovalFindingsView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("removalFindings"));
    setFixedWidth(440);
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(0, 16, 0, 0);
    rows_->setSpacing(6);
    hide();
}

// The buttons read these members when clicked, so actions may be set before or after the findings
// and also apply to rows already built.
void RemovalFindingsView::setActions(Action review, Action dismiss) {
    review_ = std::move(review);
    dismiss_ = std::move(dismiss);
}

void RemovalFindingsView::setFindings(const std::vector<std::pair<QUuid, QString>> &findings) {
    while (QLayoutItem *item = rows_->takeAt(0)) {
        // Out of the panel at once; deleted once the click that got here has returned.
        if (QWidget *row = item->widget()) {
            row->hide();
            row->setParent(nullptr);
            row->deleteLater();
        }
        // takeAt hands over the layout item, which does not own its widget; the two are therefore
        // deleted separately.
        delete item;
    }
    // The newest first: it is the removal the user just made.
    for (auto it = findings.rbegin(); it != findings.rend(); ++it) {
        // Copied because the click handlers outlive the vector passed in.
        const QUuid id = it->first;
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("removalFinding"));
        row->setProperty("findingId", id.toString(QUuid::WithoutBraces));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto *text = new QLabel(it->second);
        text->setObjectName(QStringLiteral("removalFindingText"));
        // Plain text keeps characters such as < in a finding from being read as markup.
        text->setTextFormat(Qt::PlainText);
        styleText(text, RetroColor::text, retroFont10());
        line->addWidget(text, 1);
        auto *reviewButton = new RetroButton(tr("REVIEW"), QString(), RetroButton::Kind::filled,
                                             RetroButton::Size::small, retroFont10());
        reviewButton->setObjectName(QStringLiteral("reviewRemovalFinding"));
        connect(reviewButton, &QAbstractButton::clicked, this, [this, id] {
            if (review_)
                review_(id);
        });
        line->addWidget(reviewButton);
        auto *dismissButton = new RetroButton(tr("DISMISS"), QString(), RetroButton::Kind::bordered,
                                              RetroButton::Size::small, retroFont10());
        dismissButton->setObjectName(QStringLiteral("dismissRemovalFinding"));
        connect(dismissButton, &QAbstractButton::clicked, this, [this, id] {
            if (dismiss_)
                dismiss_(id);
        });
        line->addWidget(dismissButton);
        rows_->addWidget(row);
    }
    setVisible(!findings.empty());
}

} // namespace views
