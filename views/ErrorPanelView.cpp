// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ErrorPanelView.h"

#include "style/Theme.h"
#include "views/ElidedLabel.h"
#include "views/RetroButton.h"
#include "views/SymbolView.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

// Builds all parts once. The setters afterwards change only text, look and visibility, so each of
// them must also undo what another look may have left behind.
ErrorPanelView::ErrorPanelView(std::function<void()> onOk, std::optional<QUrl> accessSettings, QWidget *parent)
    : QWidget(parent), accessSettings_(std::move(accessSettings)) {
    setObjectName(QStringLiteral("errorPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    // This stretch and the one at the end share the spare height, which keeps the visible parts
    // centred vertically.
    layout->addStretch(1);
    badge_ = new SymbolView(QString(), 40, RetroColor::text, 72, RetroColor::text, 0.15);
    badge_->setObjectName(QStringLiteral("errorBadge"));
    layout->addWidget(badge_, 0, Qt::AlignHCenter);

    headline_ = new QLabel;
    headline_->setObjectName(QStringLiteral("errorHeadline"));
    // Messages can carry names or system text, so characters such as < are shown as they are and
    // not read as markup.
    headline_->setTextFormat(Qt::PlainText);
    headline_->setWordWrap(true);
    headline_->setAlignment(Qt::AlignCenter);
    headline_->setContentsMargins(48, 0, 48, 0);
    layout->addWidget(headline_);

    // A long name loses its end instead of widening the panel past the window.
    appName_ = new ElidedLabel(RetroColor::dim, retroFont11(), QWIDGETSIZE_MAX);
    appName_->setObjectName(QStringLiteral("errorAppName"));
    appName_->setElideMode(Qt::ElideRight);
    layout->addWidget(appName_);

    explanation_ = new QLabel(tr("THIS APP LEAVES NO TRACE ON YOUR SYSTEM."));
    explanation_->setObjectName(QStringLiteral("errorExplanation"));
    explanation_->setWordWrap(true);
    explanation_->setAlignment(Qt::AlignCenter);
    explanation_->setContentsMargins(48, 0, 48, 0);
    styleText(explanation_, RetroColor::dim, retroFont10());
    layout->addWidget(explanation_);

    // Who removes an app with no files of its own in the home (a package, Flatpak or snap).
    notes_ = new QLabel;
    notes_->setObjectName(QStringLiteral("errorNotes"));
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    notes_->setAlignment(Qt::AlignCenter);
    notes_->setContentsMargins(48, 0, 48, 0);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styleText(notes_, RetroColor::text, retroFont10());
    layout->addWidget(notes_);

    detail_ = new QLabel;
    detail_->setObjectName(QStringLiteral("errorDetail"));
    detail_->setTextFormat(Qt::PlainText);
    detail_->setWordWrap(true);
    detail_->setAlignment(Qt::AlignCenter);
    detail_->setContentsMargins(48, 0, 48, 0);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styleText(detail_, RetroColor::dim, retroFont10());
    detail_->hide();
    layout->addWidget(detail_);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    accessButton_ = new RetroButton(tr("OPEN FULL DISK ACCESS SETTINGS"), QString(), RetroButton::Kind::bordered,
                                    RetroButton::Size::large, retroFont13());
    accessButton_->setObjectName(QStringLiteral("openAccessSettings"));
    // The button is shown only when there is a settings page; the test keeps an empty optional
    // from being dereferenced all the same.
    connect(accessButton_, &QAbstractButton::clicked, this, [this] {
        if (accessSettings_)
            QDesktopServices::openUrl(*accessSettings_);
    });
    ok_ = new RetroButton(tr("OK"), QString(), RetroButton::Kind::filled, RetroButton::Size::large, retroFont13());
    ok_->setObjectName(QStringLiteral("errorOk"));
    // Called without a test, so the panel must be given a callable onOk: an empty std::function
    // throws when called.
    connect(ok_, &QAbstractButton::clicked, this, [onOk] { onOk(); });
    buttons->addWidget(accessButton_);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // Gives each part a defined look and visibility before the first real message. It touches
    // nearly all the widgets, so it has to stay after their creation.
    setMessage(QString());
}

// May be called before or after setNoFiles: the text is stored in either case, and showParts
// decides again from it when the look changes.
void ErrorPanelView::setNotes(const QStringList &notes) {
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(noFiles_ && !notes.isEmpty());
}

// Borrows the look of setMessage, then replaces its capitals with the sentence as written. The
// order matters: setMessage also hides the detail line, which is shown again here if there is text
// for it.
void ErrorPanelView::setFailure(const QString &sentence, const QString &detail) {
    setMessage(sentence);
    headline_->setText(sentence);
    detail_->setText(detail);
    detail_->setVisible(!detail.isEmpty());
}

// Sets visibility by itself and not through showParts, which would hide the explanation outside
// the no-files look.
void ErrorPanelView::setNotice(const QString &notice) {
    // Cleared so that a later setNotes keeps its text hidden under the notice.
    noFiles_ = false;
    detail_->hide();
    notes_->setVisible(false);
    badge_->setSymbol(QStringLiteral("arrow.uturn.backward"));
    badge_->setColor(RetroColor::text);
    badge_->setFill(RetroColor::text, 0.15);
    badge_->setFixedSize(64, 64);
    headline_->setText(tr("MOVE TO TRASH CUT SHORT"));
    styleText(headline_, RetroColor::text, retroFont13());
    // The notice takes over the explanation label, which is why setNoFiles writes its own sentence
    // there again.
    explanation_->setText(notice);
    explanation_->setVisible(true);
    appName_->setVisible(false);
    accessButton_->setVisible(false);
    // Drops the Ctrl+Return that setNoFiles may have put on the button; the other looks have no
    // shortcut.
    ok_->setShortcut(QKeySequence());
}

void ErrorPanelView::setNoFiles(const QString &appName) {
    detail_->hide();
    // Has to be set before showParts, which chooses the visible parts by this flag.
    noFiles_ = true;
    badge_->setSymbol(QStringLiteral("magnifyingglass"));
    badge_->setColor(RetroColor::dim);
    badge_->setFill(RetroColor::dim, 0.15);
    badge_->setFixedSize(72, 72);
    headline_->setText(tr("NO FILES FOUND"));
    styleText(headline_, RetroColor::text, retroFont20());
    appName_->setText(appName.toUpper());
    explanation_->setText(tr("THIS APP LEAVES NO TRACE ON YOUR SYSTEM."));
    ok_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    showParts(false);
}

// The look for ordinary errors, and the base of setFailure. Size, colours, font and shortcut are
// all set again because the panel may come from any other look.
void ErrorPanelView::setMessage(const QString &message, bool aboutAccess) {
    detail_->hide();
    noFiles_ = false;
    badge_->setSymbol(QStringLiteral("exclamationmark.triangle.fill"));
    badge_->setColor(RetroColor::text);
    badge_->setFill(RetroColor::text, 0.15);
    badge_->setFixedSize(64, 64);
    headline_->setText(message.toUpper());
    styleText(headline_, RetroColor::text, retroFont13());
    ok_->setShortcut(QKeySequence());
    showParts(aboutAccess);
}

// Shows the parts that depend on the look. The badge, headline and OK button stay visible
// throughout, and the detail line is left to the setters.
void ErrorPanelView::showParts(bool aboutAccess) {
    appName_->setVisible(noFiles_);
    explanation_->setVisible(noFiles_);
    notes_->setVisible(noFiles_ && !notes_->text().isEmpty());
    // All three conditions must hold: an error about access on a platform without a settings page
    // shows only OK.
    accessButton_->setVisible(!noFiles_ && accessSettings_.has_value() && aboutAccess);
}

} // namespace views
