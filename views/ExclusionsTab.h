// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

namespace engine {
class ExclusionStorage;
}

namespace views {

class ExclusionEditor;

// The settings window's exclusion editor; reloads the stored patterns each
// time it appears, so it agrees with the sheet and the command line.
class ExclusionsTab : public QWidget {
    Q_OBJECT
public:
    explicit ExclusionsTab(engine::ExclusionStorage &storage, QWidget *parent = nullptr);

    ExclusionEditor *editor() const { return editor_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ExclusionEditor *editor_;
};

} // namespace views
