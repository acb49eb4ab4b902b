// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/TrashedPanelView.h"

#include "platform/CountText.h"
#include "style/Theme.h"
#include "views/BusyIndicatorView.h"
#include "views/RetroButton.h"
#include "views/RetroProgressBar.h"
#include "views/SymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

// Builds the panel shown after a batch went to the trash and updates it through setters that each
// own one part: counts, note, removal progress, notice and the two buttons. The constructor
// creates every widget once, and the setters afterwards only change text, visibility or enabled
// state, hiding parts that have nothing to say. Button clicks go straight to the two callbacks,
// which are copied into the connections and must not be empty, since calling an empty
// std::function throws. The wording chosen for the layout is fixed at construction and used for
// each headline.
TrashedPanelView::TrashedPanelView(std::function<void()> onUndo, std::function<void()> onDone, QWidget *parent,
                                   engine::Layout homeLayout)
    : QWidget(parent), words_(LayoutWords::of(homeLayout)) {
    setObjectName(QStringLiteral("trashedPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addStretch(1);
    layout->addWidget(
        new SymbolView(QStringLiteral("trash.circle.fill"), 64, RetroColor::text, 80, RetroColor::text, 0.15), 0,
        Qt::AlignHCenter);
    headline_ = new QLabel;
    headline_->setObjectName(QStringLiteral("trashedHeadline"));
    styleText(headline_, RetroColor::text, retroFont18());
    layout->addWidget(headline_, 0, Qt::AlignHCenter);
    auto *hint = new QLabel(tr("UNDO OR RESTORE FROM TRASH"));
    hint->setObjectName(QStringLiteral("trashedHint"));
    styleText(hint, RetroColor::dim, retroFont11());
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("trashedNote"));
    // Plain text keeps Qt from guessing the format, so a note containing something like a tag is
    // shown literally.
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignHCenter);
    note_->setContentsMargins(48, 0, 48, 0);
    styleText(note_, RetroColor::text, retroFont11());
    note_->hide();
    // Full width: a wrapped label given an alignment in the layout keeps one line's height.
    layout->addWidget(note_);

    // The removal parts share one container, so hiding it takes the spinner, bar and both lines
    // away together with their margins.
    removal_ = new QWidget;
    removal_->setObjectName(QStringLiteral("removalProgress"));
    auto *removal = new QVBoxLayout(removal_);
    removal->setContentsMargins(48, 0, 48, 0);
    removal->setSpacing(6);
    removalSpinner_ = new BusyIndicatorView(20);
    removalSpinner_->setObjectName(QStringLiteral("removalSpinner"));
    removal->addWidget(removalSpinner_, 0, Qt::AlignHCenter);
    removalBar_ = new RetroProgressBar(0, 200, 16, 20);
    removalBar_->setObjectName(QStringLiteral("removalBar"));
    removal->addWidget(removalBar_, 0, Qt::AlignHCenter);
    // The label has no parent yet; adding it to the container's layout is what gives it an owner.
    const auto wrapped = [](const char *name, RetroColor color, const QFont &font) {
        auto *label = new QLabel;
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter);
        styleText(label, color, font);
        return label;
    };
    removalStatus_ = wrapped("removalStatus", RetroColor::text, retroFont11());
    removal->addWidget(removalStatus_);
    removalNote_ = wrapped("removalNote", RetroColor::dim, retroFont10());
    removal->addWidget(removalNote_);
    removal_->hide();
    layout->addWidget(removal_);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    auto *undo = new RetroButton(tr("UNDO"), QStringLiteral("arrow.uturn.backward"), RetroButton::Kind::bordered,
                                 RetroButton::Size::large, retroFont13());
    undo->setObjectName(QStringLiteral("undoButton"));
    connect(undo, &QAbstractButton::clicked, this, [onUndo] { onUndo(); });
    undo_ = undo;
    auto *done = new RetroButton(tr("DONE"), QStringLiteral("checkmark"), RetroButton::Kind::filled,
                                 RetroButton::Size::large, retroFont13());
    done->setObjectName(QStringLiteral("doneButton"));
    connect(done, &QAbstractButton::clicked, this, [onDone] { onDone(); });
    done_ = done;
    buttons->addWidget(undo);
    buttons->addWidget(done);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    more_ = new QLabel;
    more_->setObjectName(QStringLiteral("moreUndoable"));
    styleText(more_, RetroColor::dim, retroFont10());
    layout->addWidget(more_, 0, Qt::AlignHCenter);
    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("trashedNotice"));
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignHCenter);
    styleText(notice_, RetroColor::text, retroFont10());
    layout->addWidget(notice_);
    layout->addStretch(1);
    // Runs after all labels exist, as both calls write to them; a batch count of 0 and an empty
    // notice leave the optional lines hidden.
    setCounts(0, 0);
    setNotice({});
}

QString TrashedPanelView::headline(int count) {
    return platform::countText("TrashedPanelView", QT_TRANSLATE_N_NOOP("TrashedPanelView", "%n FILE(S) MOVED TO TRASH"),
                               count);
}

QString TrashedPanelView::headline(const LayoutWords &words, int count, int folders) {
    // Without folder wording the folder count is dropped and the plain file headline is used, so
    // `count` has to include the folders already.
    if (!words.namesFolders)
        return headline(count);
    return tr("%1 MOVED TO TRASH").arg(words.countedItems(count, folders));
}

QString TrashedPanelView::moreUndoableText(int undoBatches) {
    // The batch on display is itself in the history, so it is subtracted: 3 batches give "2 MORE",
    // while 1 gives 0 and 0 gives -1, both of which end in an empty text.
    const int more = undoBatches - 1;
    if (more < 1)
        return {};
    return platform::countText("TrashedPanelView",
                               QT_TRANSLATE_N_NOOP("TrashedPanelView", "%n MORE UNDOABLE OPERATION(S)"), more);
}

void TrashedPanelView::setNote(const QString &note) {
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

void TrashedPanelView::setRemoval(const std::optional<app::UninstallProgress> &removal) {
    // An empty optional hides the whole block and returns early; the old texts stay in the hidden
    // labels and are overwritten by the next progress.
    removal_->setVisible(removal.has_value());
    if (!removal)
        return;
    // A negative percentage means no figure is known. Zero counts as a figure and shows an empty
    // bar, so exactly one of bar and spinner is switched on.
    const bool figure = removal->percent >= 0;
    removalBar_->setVisible(figure);
    removalSpinner_->setVisible(!figure);
    // The percentage becomes a fraction for the bar, 45 giving 0.45; dividing by 100.0 avoids an
    // integer division that would drop the fraction.
    if (figure)
        removalBar_->setProgress(removal->percent / 100.0);
    removalStatus_->setText(removal->status + QStringLiteral("..."));
    removalNote_->setText(removal->note);
    removalNote_->setVisible(!removal->note.isEmpty());
}

void TrashedPanelView::setUndoEnabled(bool enabled) {
    undo_->setEnabled(enabled);
}

void TrashedPanelView::setDoneEnabled(bool enabled) {
    done_->setEnabled(enabled);
}

void TrashedPanelView::setCounts(int count, int undoBatches, int folders) {
    // The headline is always rewritten, even for a count of 0; only the line about further batches
    // disappears when its text is empty.
    headline_->setText(headline(words_, count, folders));
    const QString more = moreUndoableText(undoBatches);
    more_->setText(more);
    more_->setVisible(!more.isEmpty());
}

void TrashedPanelView::setNotice(const QString &notice) {
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
}

} // namespace views
