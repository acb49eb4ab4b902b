// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ExclusionsTab.h"

#include "views/ExclusionEditor.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace views {

ExclusionsTab::ExclusionsTab(engine::ExclusionStorage &storage, QWidget *parent)
    : QWidget(parent), editor_(new ExclusionEditor(storage, ExclusionEditor::Style::tab)) {
    setObjectName(QStringLiteral("exclusionsTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
}

void ExclusionsTab::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        editor_->loadExclusions();
}

} // namespace views
