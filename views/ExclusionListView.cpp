// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExclusionListView.h"

#include "app/MainViewModel.h"
#include "style/Theme.h"
#include "views/BorderRule.h"
#include "views/ExclusionEditor.h"
#include "views/RetroButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace views {

using namespace style;

ExclusionListView::ExclusionListView(app::MainViewModel &viewModel, engine::ExclusionStorage &storage, QWidget *parent)
    : QDialog(parent), vm_(viewModel), editor_(new ExclusionEditor(storage, ExclusionEditor::Style::sheet)),
      desktopKeys_(viewModel.locations().isLinuxLayout()) {
    setObjectName(QStringLiteral("exclusionListSheet"));
    setWindowTitle(tr("Exclusion List"));
    setAttribute(Qt::WA_WindowPropagation);
    setWindowModality(Qt::WindowModal);
    setFixedSize(kSize);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    auto *title = new QLabel(tr("EXCLUSION LIST"));
    title->setObjectName(QStringLiteral("exclusionListTitle"));
    styleText(title, RetroColor::text, retroFont18());
    header->addWidget(title);
    header->addStretch(1);
    auto *done =
        new RetroButton(tr("DONE"), QString(), RetroButton::Kind::bordered, RetroButton::Size::regular, retroFont11());
    done->setObjectName(QStringLiteral("exclusionListDone"));
    done->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape));
    connect(done, &QAbstractButton::clicked, this, [this] { vm_.setShowExclusions(false); });
    header->addWidget(done);
    layout->addLayout(header);
    layout->addWidget(new BorderRule(2));
    layout->addWidget(editor_, 1);

    if (desktopKeys_) {
        editor_->setReturnAdds(true);
        auto *close = new QAction(tr("Close"), this);
        close->setObjectName(QStringLiteral("closeExclusionList"));
        close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
        close->setShortcutContext(Qt::WindowShortcut);
        connect(close, &QAction::triggered, this, [this] { vm_.setShowExclusions(false); });
        addAction(close);
    }

    // However the sheet goes (DONE, the window's close button), the flag follows.
    connect(this, &QDialog::finished, this, [this] { vm_.setShowExclusions(false); });
}

void ExclusionListView::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        editor_->loadExclusions();
}

void ExclusionListView::keyPressEvent(QKeyEvent *event) {
    // In the macOS layout only DONE's Ctrl+Escape closes the sheet from the
    // keyboard. Return never reaches the dialog's default button: the field
    // decides what it does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    // (In the Linux layout the close action has taken Escape before this.)
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace views
