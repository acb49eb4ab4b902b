// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/DropZoneView.h"

#include <QWidget>

#include <functional>

namespace app {
class AppStats;
}

class QLabel;

namespace views {

class RemovalFindingsView;
class RetroButton;
class StatisticsCardView;

// The start panel: the drop zone, "OR", the leftover scan button with its
// caption, and the statistics card, centred in the detail area. A leftover
// scan that found nothing while some of its rules were off says so here.
class IdlePanelView : public QWidget {
    Q_OBJECT
public:
    IdlePanelView(app::AppStats &stats, DropZoneView::DropHandler onDrop, std::function<void()> onLeftoverScan,
                  QString browseFolder, QWidget *parent = nullptr, engine::Layout layout = engine::Layout::macos);

    DropZoneView *dropZone() const { return dropZone_; }
    // The notes of a leftover scan that found nothing; none hides the block.
    void setLeftoverNotes(const QStringList &notes);
    // Where the removal watcher's findings are listed (under the leftover scan).
    RemovalFindingsView *removalFindings() const { return removalFindings_; }

private:
    DropZoneView *dropZone_;
    QWidget *notesBlock_;
    QLabel *notes_;
    RemovalFindingsView *removalFindings_;
};

} // namespace views
