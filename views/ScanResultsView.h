#pragma once
#include "views/ResultsView.h"

class QLabel;

namespace views {

class AppIconLoader;
class ElidedLabel;
class RetroButton;

// The panel of the scanned state: the application's header (icon, name,
// version, identifier) with DEEP SCAN (Ctrl+D), EXPORT (Ctrl+E) and BACK
// (Escape), over the shared results blocks. Commands: "deepScan", "export",
// "back", "moveToTrash".
class ScanResultsView : public ResultsView {
    Q_OBJECT
public:
    explicit ScanResultsView(app::MainViewModel &viewModel, QWidget *parent = nullptr);

    QString proposedFileName() const override;
    // Where the header's icon comes from when the app carries none.
    void setIconLoader(AppIconLoader *loader);

protected:
    void updateHeader() override;

private:
    AppIconLoader *iconLoader_ = nullptr;
    QLabel *icon_;
    ElidedLabel *name_;
    ElidedLabel *version_;
    ElidedLabel *identifier_;
};

} // namespace views
