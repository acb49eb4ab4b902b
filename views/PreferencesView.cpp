// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/PreferencesView.h"

#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/ExclusionEditor.h"
#include "views/ExclusionsTab.h"
#include "views/WindowPlacement.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace views {

using namespace style;

PreferencesView::PreferencesView(GeneralTab::Services general, engine::ExclusionStorage &storage,
                                 engine::Layout homeLayout, QWidget *parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), general_(new GeneralTab(std::move(general))),
      exclusions_(new ExclusionsTab(storage)) {
    setObjectName(QStringLiteral("preferences"));
    const bool onLinux = homeLayout == engine::Layout::linuxDesktop;
    setWindowTitle(onLinux ? tr("Brushwick Preferences") : tr("Brushwick Settings"));
    exclusions_->editor()->setReturnAdds(onLinux);
    setAttribute(Qt::WA_WindowPropagation);
    setFont(retroFont13());
    closeWithKeys(this);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    tabs_->setObjectName(QStringLiteral("preferencesTabs"));
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setFont(retroFont11());
    tabs_->addTab(general_, tr("GENERAL"));
    tabs_->addTab(exclusions_, tr("EXCLUSIONS"));
    layout->addWidget(tabs_);
    updateIcons();
    connect(&Theme::instance(), &Theme::changed, this, &PreferencesView::updateIcons);
    // Taller where a language's longer words wrap onto more lines.
    layout->activate();
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(kSize.width()) : 0;
    setFixedSize(kSize.width(), qMax(kSize.height(), needed));
}

void PreferencesView::updateIcons() {
    tabs_->setTabIcon(0, symbolIcon(u"gearshape", 16, retroText()));
    tabs_->setTabIcon(1, symbolIcon(u"nosign", 16, retroText()));
}

} // namespace views
