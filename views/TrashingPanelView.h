// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <optional>

namespace views {

class BusyIndicatorView;
class ElidedLabel;

// Shown while a trash batch runs: a spinner, "MOVING FILES TO TRASH..." and
// the item being moved, when there is one.
class TrashingPanelView : public QWidget {
    Q_OBJECT
public:
    explicit TrashingPanelView(QWidget *parent = nullptr);

    void setDetail(const std::optional<QString> &detail);

private:
    ElidedLabel *detail_;
};

} // namespace views
