// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/StartNote.h"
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
// caption, and the statistics card, centred in the detail area. What ended
// here says so under the caption: a leftover scan that found nothing (and
// which of its rules were off), an undo and what it put back.
class IdlePanelView : public QWidget {
    Q_OBJECT
public:
    IdlePanelView(app::AppStats &stats, DropZoneView::DropHandler onDrop, std::function<void()> onLeftoverScan,
                  QString browseFolder, QWidget *parent = nullptr, engine::Layout layout = engine::Layout::macos);

    DropZoneView *dropZone() const { return dropZone_; }
    // What ended on the panel, with the notes of a leftover scan that found
    // nothing; none hides the block.
    void setNote(const app::StartNote &note, const QStringList &scanNotes);

    // The block's texts for `note`: its headline and the lines below it.
    static QString headline(const app::StartNote &note);
    static QStringList lines(const app::StartNote &note);
    // Where the removal watcher's findings are listed (under the leftover scan).
    RemovalFindingsView *removalFindings() const { return removalFindings_; }

private:
    DropZoneView *dropZone_;
    QWidget *notesBlock_;
    QLabel *headline_;
    QLabel *notes_;
    RemovalFindingsView *removalFindings_;
};

} // namespace views
