// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/WindowPlacement.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace views {

// Sizes and positions secondary windows over a main window, and gives them close keys. placeOver
// works from the current geometry on each call and remembers no offset. attachSheet calls it once,
// then a follower repeats it whenever the anchor moves or resizes, so a sheet dragged elsewhere is
// centred again at that point.
void placeOver(QWidget *window, const QWidget *anchor) {
    QScreen *screen = anchor ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager's frame around the anchor stands in for ours before
    // we are shown; both decorate alike.
    const QRect anchorFrame = anchor ? anchor->frameGeometry() : available;
    const QRect anchorInside = anchor ? anchor->geometry() : available;
    const QMargins frame =
        anchor ? QMargins(anchorInside.left() - anchorFrame.left(), anchorInside.top() - anchorFrame.top(),
                          anchorFrame.right() - anchorInside.right(), anchorFrame.bottom() - anchorInside.bottom())
               : QMargins();
    // WA_Resized marks a size set explicitly, which is kept; otherwise the window takes its size
    // hint.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // The minimum size is applied last, so it wins even where it exceeds the room.
    QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    const QSize outer = size.grownBy(frame);
    const QPoint centre = anchor && anchor->isVisible() ? anchorFrame.center() : available.center();
    QPoint topLeft(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
    // QRect::right() is left + width - 1, hence the + 1: on a screen spanning 0 to 1919, an 800
    // wide window gets at most x = 1120. The max keeps the upper bound from falling below the
    // lower, which std::clamp forbids, and pins an oversized window to the left edge.
    topLeft.setX(
        std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
    window->move(topLeft);
}

namespace {
// Owned by the sheet, so following ends when the sheet is destroyed.
class SheetFollower : public QObject {
public:
    SheetFollower(QWidget *sheet, QWidget *anchor) : QObject(sheet), sheet_(sheet), anchor_(anchor) {
        anchor->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == anchor_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            placeOver(sheet_, anchor_);
        // False lets the anchor still handle its own event.
        return false;
    }

private:
    QWidget *sheet_;
    QWidget *anchor_;
};
} // namespace

void attachSheet(QWidget *sheet, QWidget *anchor) {
    placeOver(sheet, anchor);
    if (anchor)
        new SheetFollower(sheet, anchor);
}

void closeWithKeys(QWidget *window) {
    auto *close = new QAction(QObject::tr("Close"), window);
    close->setObjectName(QStringLiteral("closeWindow"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace views
