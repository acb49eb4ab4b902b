// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/ResultsView.h"

namespace views {

// The panel of the leftover-scanned state: a LEFTOVER FILES header with
// EXPORT (Ctrl+E, "leftover-scan.csv") and DISMISS (Escape), over the shared
// results blocks. Commands: "export", "dismiss", "moveToTrash".
class LeftoverScanView : public ResultsView {
    Q_OBJECT
public:
    explicit LeftoverScanView(app::MainViewModel &viewModel, QWidget *parent = nullptr);

    QString proposedFileName() const override;
};

} // namespace views
