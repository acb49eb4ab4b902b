// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ContentView.h"

#include "app/MainViewModel.h"
#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/AppIconLoader.h"
#include "views/DetailAreaView.h"
#include "views/InstalledAppListView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QSplitter>
#include <QToolBar>

namespace views {

using namespace style;

namespace {
constexpr int kToolIconSize = 16;

// The 1-pixel line between the two columns, in retroBorder.
class SplitHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), retroBorder()); }
};

class Split : public QSplitter {
public:
    Split() : QSplitter(Qt::Horizontal) {}

protected:
    QSplitterHandle *createHandle() override { return new SplitHandle(orientation(), this); }
};
} // namespace

ContentView::ContentView(app::MainViewModel &viewModel, app::AppStats &stats, Services services, QWidget *parent)
    : QWidget(parent), vm_(viewModel) {
    setObjectName(QStringLiteral("contentView"));

    toolBar_ = new QToolBar(tr("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("mainToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar_->setIconSize(QSize(kToolIconSize, kToolIconSize));
    toolBar_->setFont(retroFont11());
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);

    exclusions_ = new QAction(tr("Exclusions"), this);
    exclusions_->setObjectName(QStringLiteral("showExclusions"));
    exclusions_->setToolTip(tr("Paths and patterns to skip during scans"));
    connect(exclusions_, &QAction::triggered, &vm_, [this] { vm_.setShowExclusions(true); });
    scanLeftovers_ = new QAction(tr("Scan Leftovers"), this);
    scanLeftovers_->setObjectName(QStringLiteral("scanLeftovers"));
    scanLeftovers_->setToolTip(tr("Scan for leftover files from deleted apps"));
    connect(scanLeftovers_, &QAction::triggered, &vm_, &app::MainViewModel::startLeftoverScan);
    refresh_ = new QAction(tr("Refresh"), this);
    refresh_->setObjectName(QStringLiteral("refresh"));
    refresh_->setToolTip(tr("Refresh installed apps list"));
    connect(refresh_, &QAction::triggered, &vm_, &app::MainViewModel::refreshInstalledApps);
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(spacer);
    toolBar_->addAction(exclusions_);
    toolBar_->addAction(scanLeftovers_);
    toolBar_->addAction(refresh_);
    // The toolbar's buttons are reached with Tab like any other button.
    for (QAction *action : {exclusions_, scanLeftovers_, refresh_}) {
        if (QWidget *button = toolBar_->widgetForAction(action)) {
            button->setFocusPolicy(Qt::TabFocus);
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
            button->setAccessibleName(action->text());
        }
    }

    iconLoader_ = new AppIconLoader(this);
    sidebar_ = new InstalledAppListView(vm_, services.reveal, iconLoader_);
    sidebar_->setMinimumWidth(kSidebarMinimum);
    sidebar_->setMaximumWidth(kSidebarMaximum);
    detailArea_ = new DetailAreaView(vm_, stats, services.browseFolder, services.accessSettings, services.uninstaller);
    detailArea_->setIconLoader(iconLoader_);
    detailArea_->setFileHooks(services.reveal, services.preview);
    detailArea_->setMinimumWidth(kDetailMinimum);

    splitter_ = new Split;
    splitter_->setObjectName(QStringLiteral("mainSplit"));
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(1);
    splitter_->addWidget(sidebar_);
    splitter_->addWidget(detailArea_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({kSidebarIdeal, 10000});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);

    connect(&vm_, &app::MainViewModel::stateChanged, this, &ContentView::updateEnablement);
    connect(&Theme::instance(), &Theme::changed, this, [this] {
        updateIcons();
        splitter_->handle(1)->update();
    });
    updateIcons();
    updateEnablement();
}

void ContentView::updateIcons() {
    const QColor tint = retroText();
    exclusions_->setIcon(symbolIcon(u"nosign", kToolIconSize, tint));
    scanLeftovers_->setIcon(symbolIcon(u"magnifyingglass.circle", kToolIconSize, tint));
    refresh_->setIcon(symbolIcon(u"arrow.clockwise", kToolIconSize, tint));
}

void ContentView::updateEnablement() {
    scanLeftovers_->setEnabled(!vm_.isScanning());
}

} // namespace views
