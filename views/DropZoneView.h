// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QVariantAnimation;

namespace views {

// The area a bundle is dropped on, or clicked to browse for one. A drag that
// carries file URLs makes it targeted; a drop hands the first local file on
// (whatever it is: the view model decides). A click opens the bundle chooser.
class DropZoneView : public QWidget {
    Q_OBJECT
public:
    using DropHandler = std::function<void(const std::filesystem::path &)>;

    DropZoneView(DropHandler onDrop, QString browseFolder, QWidget *parent = nullptr,
                 engine::Layout layout = engine::Layout::macos);

    bool isTargeted() const { return targeted_; }
    // Opens the bundle chooser without blocking; answers it.
    QWidget *browse();

    QSize sizeHint() const override { return QSize(400, kHeight); }

    static constexpr int kHeight = 200;

signals:
    void targetedChanged(bool targeted);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setTargeted(bool targeted);

    DropHandler onDrop_;
    QString browseFolder_;
    engine::Layout layout_;
    bool targeted_ = false;
    qreal scale_ = 1.0;
    QVariantAnimation *scaleAnimation_;
};

} // namespace views
