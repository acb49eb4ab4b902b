// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Uninstaller.h"
#include "views/LayoutWords.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace views {

class BusyIndicatorView;
class RetroProgressBar;

// After a batch moved: the count, UNDO and DONE, and how many more batches
// can still be undone.
class TrashedPanelView : public QWidget {
    Q_OBJECT
public:
    TrashedPanelView(std::function<void()> onUndo, std::function<void()> onDone, QWidget *parent = nullptr,
                     engine::Layout layout = engine::Layout::macos);

    // `count` items moved by the batch shown, `folders` of them folders;
    // `undoBatches` batches in the history.
    void setCounts(int count, int undoBatches, int folders = 0);
    // What else went with the batch (a removed package), or its removal under
    // way; hidden when empty. UNDO waits while a removal runs.
    void setNote(const QString &note);
    void setUndoEnabled(bool enabled);
    // Off while an app's removal runs: leaving the panel would hide how it ends.
    void setDoneEnabled(bool enabled);
    // The removal that follows the batch, while it runs: its status, a bar
    // where the package system gives a figure and a spinner where it gives
    // none, and a line where the stage needs one; nothing hides it.
    void setRemoval(const std::optional<app::UninstallProgress> &removal);

    // "1 FILE MOVED TO TRASH", "2 FILES MOVED TO TRASH".
    static QString headline(int count);
    // In the layout's words: "2 ITEMS MOVED TO TRASH" where folders and files moved.
    static QString headline(const LayoutWords &words, int count, int folders);
    // Empty below two batches; else "1 MORE UNDOABLE OPERATION", "2 MORE UNDOABLE OPERATIONS".
    static QString moreUndoableText(int undoBatches);
    // A line under the buttons when the batch could not be journaled; empty hides it.
    void setNotice(const QString &notice);

private:
    const LayoutWords words_;
    QLabel *headline_;
    QLabel *more_;
    QLabel *notice_;
    QLabel *note_;
    QWidget *removal_;
    BusyIndicatorView *removalSpinner_;
    RetroProgressBar *removalBar_;
    QLabel *removalStatus_;
    QLabel *removalNote_;
    QWidget *undo_;
    QWidget *done_;
};

} // namespace views
