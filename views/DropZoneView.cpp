// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DropZoneView.h"

#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/AccessibleViews.h"
#include "views/BundleOpenDialog.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace views {

using namespace style;

namespace {
// The first URL that names a local file, if any.
std::optional<QString> firstLocalFile(const QMimeData *data) {
    // Only the first URL counts: of several dragged files the rest are ignored, and a list that
    // starts with a web address yields nothing.
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    // The empty check has to come first, since first() may not be called on an empty list.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return std::nullopt;
    return urls.first().toLocalFile();
}
} // namespace

// Sets up everything that stays the same for the zone's lifetime. What varies is targeted_ and
// scale_, which paintEvent reads afresh on each repaint.
DropZoneView::DropZoneView(DropHandler onDrop, QString browseFolder, QWidget *parent, engine::Layout layout)
    : QWidget(parent), onDrop_(std::move(onDrop)), browseFolder_(std::move(browseFolder)), layout_(layout) {
    installAccessibleViews();
    setObjectName(QStringLiteral("dropZone"));
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the zone but a click does not move the focus here, so clicking alone does not
    // bring up the focus mark.
    setFocusPolicy(Qt::TabFocus);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The words are painted, not held by child labels, so a screen reader gets them from here.
    // Keep them in step with the strings in paintEvent.
    setAccessibleName(tr("DROP AN APP HERE"));
    setAccessibleDescription(tr("OR CLICK TO BROWSE"));
    scaleAnimation_ = new QVariantAnimation(this);
    scaleAnimation_->setDuration(200);
    scaleAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(scaleAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        scale_ = value.toReal();
        update();
    });
    // Colours are looked up while painting, so a repaint is all a theme change needs.
    connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void DropZoneView::setTargeted(bool targeted) {
    if (targeted_ == targeted)
        return;
    targeted_ = targeted;
    scaleAnimation_->stop();
    // Starting from the present scale avoids a jump when the drag leaves halfway: at 1.01 the zone
    // shrinks from 1.01 to 1.0.
    scaleAnimation_->setStartValue(scale_);
    scaleAnimation_->setEndValue(targeted ? 1.02 : 1.0);
    scaleAnimation_->start();
    update();
    emit targetedChanged(targeted);
}

QWidget *DropZoneView::browse() {
    // The dialog gets the same handler as a drop, so a chosen bundle and a dropped one take the
    // same path. open() returns at once, hence the heap object.
    auto *dialog = new BundleOpenDialog(browseFolder_, onDrop_, window(), layout_);
    dialog->open();
    return dialog;
}

void DropZoneView::mouseReleaseEvent(QMouseEvent *event) {
    // Qt sends the release here even when the pointer has left the zone, so moving off before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        browse();
}

void DropZoneView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        browse();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DropZoneView::dragEnterEvent(QDragEnterEvent *event) {
    if (!firstLocalFile(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setTargeted(true);
}

void DropZoneView::dragLeaveEvent(QDragLeaveEvent *event) {
    setTargeted(false);
    QWidget::dragLeaveEvent(event);
}

void DropZoneView::dropEvent(QDropEvent *event) {
    // A drop is not followed by a leave event, so the highlight is cleared here, ahead of the
    // check so that a refused drop clears it too.
    setTargeted(false);
    const auto file = firstLocalFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (onDrop_)
        onDrop_(std::filesystem::path(QFile::encodeName(*file).toStdString()));
}

void DropZoneView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin and back makes the scale grow evenly on all sides instead of
    // away from the top left corner.
    painter.translate(centre);
    painter.scale(scale_, scale_);
    painter.translate(-centre);

    const qreal stroke = targeted_ ? 3 : 2;
    // The pen straddles the rectangle's edge, so half its width plus one pixel is taken off each
    // side: 2 for the normal stroke, 2.5 for the targeted one.
    const QRectF area = QRectF(rect()).adjusted(stroke / 2 + 1, stroke / 2 + 1, -stroke / 2 - 1, -stroke / 2 - 1);
    painter.fillRect(area, targeted_ ? withOpacity(retroText(), 0.08) : retroSurface());
    QPen dashed(targeted_ ? retroText() : retroBorder(), stroke);
    dashed.setDashPattern({10 / stroke, 6 / stroke}); // dash lengths are in units of the pen width
    dashed.setMiterLimit(10);
    dashed.setJoinStyle(Qt::MiterJoin);
    painter.setPen(dashed);
    painter.drawRect(area);

    const QColor main = targeted_ ? retroText() : retroDim();
    const QFontMetrics titleMetrics(retroFont14());
    const QFontMetrics hintMetrics(retroFont11());
    // The column's height, for centring: with a title of 17 and a hint of 13 it is 110, so in a
    // zone 200 high it starts at 45. The steps added to y below must match these sums.
    const qreal contentHeight = 56 + 12 + titleMetrics.height() + 12 + hintMetrics.height();
    qreal y = centre.y() - contentHeight / 2;

    const QRectF badge(centre.x() - 28, y, 56, 56);
    painter.fillRect(badge, targeted_ ? withOpacity(retroText(), 0.15) : withOpacity(retroDim(), 0.2));
    painter.setPen(main);
    painter.setFont(symbolFont(30));
    painter.drawText(badge, Qt::AlignCenter, symbolText(u"plus.square.dashed"));
    y += 56 + 12;

    painter.setFont(retroFont14());
    painter.drawText(QRectF(0, y, width(), titleMetrics.height()), Qt::AlignCenter | Qt::TextDontClip,
                     tr("DROP AN APP HERE"));
    y += titleMetrics.height() + 12;
    painter.setPen(retroDim());
    painter.setFont(retroFont11());
    painter.drawText(QRectF(0, y, width(), hintMetrics.height()), Qt::AlignCenter | Qt::TextDontClip,
                     tr("OR CLICK TO BROWSE"));

    if (hasFocus()) {
        drawFocusMark(painter, QRectF(area).adjusted(4, 4, -4, -4), retroText());
    }
}

} // namespace views
