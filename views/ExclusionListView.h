// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>

namespace app {
class MainViewModel;
}
namespace engine {
class ExclusionStorage;
}

namespace views {

class ExclusionEditor;

// The exclusion-list sheet over the main window: a header with "DONE"
// (Ctrl+Escape), and the editor, read from the store when it appears. Any
// way of closing it sets the view model's showExclusions to false. In the
// macOS layout plain Escape does not close it and Return in the field does
// nothing; in the Linux layout Escape and Ctrl+W close it, as they close a
// desktop dialog, and Return adds the typed pattern.
class ExclusionListView : public QDialog {
    Q_OBJECT
public:
    ExclusionListView(app::MainViewModel &viewModel, engine::ExclusionStorage &storage, QWidget *parent = nullptr);

    ExclusionEditor *editor() const { return editor_; }

    static constexpr QSize kSize{400, 360};

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    app::MainViewModel &vm_;
    ExclusionEditor *editor_;
    bool desktopKeys_;
};

} // namespace views
