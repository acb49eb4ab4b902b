#pragma once
#include "views/DropZoneView.h"

#include <QWidget>

#include <functional>

namespace app {
class AppStats;
}

namespace views {

class RetroButton;
class StatisticsCardView;

// The start panel: the drop zone, "OR", the leftover scan button with its
// caption, and the statistics card, centred in the detail area.
class IdlePanelView : public QWidget {
    Q_OBJECT
public:
    IdlePanelView(app::AppStats &stats, DropZoneView::DropHandler onDrop, std::function<void()> onLeftoverScan,
                  QString browseFolder, QWidget *parent = nullptr);

    DropZoneView *dropZone() const { return dropZone_; }

private:
    DropZoneView *dropZone_;
};

} // namespace views
