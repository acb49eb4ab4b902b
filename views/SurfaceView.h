// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace views {

// A block filled with retroSurface, optionally outlined with a 1-pixel
// retroBorder; it follows the appearance.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceView(bool outlined = false, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool outlined_;
};

} // namespace views
