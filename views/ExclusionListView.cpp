// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExclusionListView.h"

#include "app/MainViewModel.h"
#include "style/Theme.h"
#include "views/BorderRule.h"
#include "views/ExclusionEditor.h"
#include "views/RetroButton.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace views {

using namespace style;

ExclusionListView::ExclusionListView(app::MainViewModel &viewModel, engine::ExclusionStorage &storage, QWidget *parent)
    : QDialog(parent), vm_(viewModel), editor_(new ExclusionEditor(storage, ExclusionEditor::Style::sheet)) {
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

    // However the sheet goes (DONE, the window's close button), the flag follows.
    connect(this, &QDialog::finished, this, [this] { vm_.setShowExclusions(false); });
}

void ExclusionListView::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        editor_->loadExclusions();
}

void ExclusionListView::keyPressEvent(QKeyEvent *event) {
    // Only DONE's Ctrl+Escape closes the sheet from the keyboard.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace views
