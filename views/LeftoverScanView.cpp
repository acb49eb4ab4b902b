#include "views/LeftoverScanView.h"

#include "app/MainViewModel.h"
#include "style/Theme.h"
#include "views/RetroButton.h"
#include "views/SurfaceView.h"
#include "views/SymbolView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace views {

using namespace style;

LeftoverScanView::LeftoverScanView(app::MainViewModel &viewModel, QWidget *parent) : ResultsView(viewModel, parent) {
    setObjectName(QStringLiteral("leftoverScanView"));
    auto *dismiss = addCommand("dismiss", tr("Dismiss"), QKeySequence(Qt::Key_Escape), [this] { vm_.reset(); });

    auto *header = new SurfaceView;
    header->setObjectName(QStringLiteral("leftoverHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(new SymbolView(QStringLiteral("magnifyingglass.circle.fill"),
                                  qRound(retroFont18().pixelSize() * 1.35), RetroColor::text, 40, RetroColor::text,
                                  0.15));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *title = new QLabel(tr("LEFTOVER FILES"));
    title->setObjectName(QStringLiteral("leftoverTitle"));
    styleText(title, RetroColor::text, retroFont20());
    auto *subtitle = new QLabel(tr("ORPHANED FILES FROM DELETED APPS"));
    subtitle->setObjectName(QStringLiteral("leftoverSubtitle"));
    styleText(subtitle, RetroColor::dim, retroFont10());
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto *exportButton = new RetroButton(tr("EXPORT"), QStringLiteral("square.and.arrow.up"),
                                         RetroButton::Kind::bordered, RetroButton::Size::small, retroFont11());
    exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(exportButton, &QAbstractButton::clicked, export_, &QAction::trigger);
    auto *dismissButton = new RetroButton(tr("DISMISS"), QStringLiteral("xmark"), RetroButton::Kind::bordered,
                                          RetroButton::Size::small, retroFont11());
    dismissButton->setObjectName(QStringLiteral("dismissButton"));
    connect(dismissButton, &QAbstractButton::clicked, dismiss, &QAction::trigger);
    buttons->addWidget(exportButton);
    buttons->addWidget(dismissButton);
    row->addLayout(buttons);
    setHeader(header);
}

QString LeftoverScanView::proposedFileName() const {
    return QStringLiteral("leftover-scan.csv");
}

} // namespace views
