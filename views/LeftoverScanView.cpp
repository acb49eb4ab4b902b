// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/LeftoverScanView.h"

#include "app/MainViewModel.h"
#include "style/Theme.h"
#include "views/HeaderButtonRow.h"
#include "views/RetroButton.h"
#include "views/SurfaceView.h"
#include "views/SymbolView.h"

#include <QAction>
#include <QFontMetrics>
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
    // Margins, badge, spacing and the subtitle's width stay beside the buttons.
    auto *buttons = new HeaderButtonRow(header, 16 + 40 + 12 + 12 + 16 +
                                                    QFontMetrics(retroFont10()).horizontalAdvance(subtitle->text()));
    buttons->addButton(tr("EXPORT"), QStringLiteral("square.and.arrow.up"), "exportButton", export_);
    buttons->addButton(tr("DISMISS"), QStringLiteral("xmark"), "dismissButton", dismiss);
    row->addWidget(buttons);
    setHeader(header);
}

QString LeftoverScanView::proposedFileName() const {
    return QStringLiteral("leftover-scan.csv");
}

} // namespace views
