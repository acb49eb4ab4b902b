// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ScanResultsView.h"
#include "platform/CountText.h"

#include "app/MainViewModel.h"
#include "app/Uninstaller.h"
#include "engine/VisibleName.h"
#include "platform/ByteCountFormatter.h"
#include "style/Theme.h"
#include "views/AppIconLoader.h"
#include "views/BusyIndicatorView.h"
#include "views/ElidedLabel.h"
#include "views/HeaderButtonRow.h"
#include "views/RetroButton.h"
#include "views/SurfaceView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace views {

using namespace style;

namespace {

// What the header keeps beside its buttons before they drop their titles:
// margins, icon, spacing and room for the name's first letters.
constexpr int kReservedBesideButtons = 16 + 52 + 16 + 16 + 200 + 16;

// A line of the header: a long name loses its end, never a glyph's half.
ElidedLabel *headerLabel(const char *name, RetroColor color, const QFont &font) {
    auto *label = new ElidedLabel(color, font, QWIDGETSIZE_MAX);
    label->setObjectName(QString::fromLatin1(name));
    label->setElideMode(Qt::ElideRight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
} // namespace

ScanResultsView::ScanResultsView(app::MainViewModel &viewModel, app::Uninstaller *uninstaller, QWidget *parent)
    : ResultsView(viewModel, parent), uninstaller_(uninstaller) {
    setObjectName(QStringLiteral("scanResultsView"));
    auto *deepScan =
        addCommand("deepScan", tr("Deep Scan"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { vm_.startDeepScan(); });
    auto *back = addCommand("back", tr("Back"), QKeySequence(Qt::Key_Escape), [this] { vm_.reset(); });
    uninstall_ = addCommand("uninstall", tr("Uninstall"), QKeySequence(), [this] { planUninstall(); });

    auto *header = new SurfaceView;
    header->setObjectName(QStringLiteral("scanResultsHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(16);
    icon_ = new QLabel;
    icon_->setObjectName(QStringLiteral("resultsAppIcon"));
    icon_->setFixedSize(52, 52);
    icon_->setScaledContents(true);
    row->addWidget(icon_);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    name_ = headerLabel("resultsAppName", RetroColor::text, retroFont20());
    texts->addWidget(name_);
    auto *line = new QHBoxLayout;
    line->setSpacing(6);
    version_ = headerLabel("resultsAppVersion", RetroColor::dim, retroFont12());
    identifier_ = headerLabel("resultsAppIdentifier", RetroColor::dim, retroFont11());
    line->addWidget(version_);
    line->addWidget(identifier_, 1);
    texts->addLayout(line);
    busyLine_ = new QWidget;
    busyLine_->setObjectName(QStringLiteral("uninstallBusy"));
    auto *busy = new QHBoxLayout(busyLine_);
    busy->setContentsMargins(0, 4, 0, 0);
    busy->setSpacing(6);
    busy->addWidget(new BusyIndicatorView(14), 0, Qt::AlignTop);
    auto *busyTexts = new QVBoxLayout;
    busyTexts->setSpacing(1);
    busyText_ = new QLabel;
    busyText_->setObjectName(QStringLiteral("uninstallBusyText"));
    busyText_->setTextFormat(Qt::PlainText);
    busyText_->setWordWrap(true);
    styleText(busyText_, RetroColor::text, retroFont10());
    busyNote_ = new QLabel;
    busyNote_->setObjectName(QStringLiteral("uninstallBusyNote"));
    busyNote_->setTextFormat(Qt::PlainText);
    busyNote_->setWordWrap(true);
    styleText(busyNote_, RetroColor::dim, retroFont10());
    busyTexts->addWidget(busyText_);
    busyTexts->addWidget(busyNote_);
    busy->addLayout(busyTexts, 1);
    busyLine_->hide();
    texts->addWidget(busyLine_);
    row->addLayout(texts, 1);
    auto *buttons = new HeaderButtonRow(header, kReservedBesideButtons);
    buttons->addButton(tr("DEEP SCAN"), QStringLiteral("magnifyingglass.circle"), "deepScanButton", deepScan);
    buttons->addButton(tr("EXPORT"), QStringLiteral("square.and.arrow.up"), "exportButton", export_);
    uninstallButton_ = buttons->addButton(tr("UNINSTALL"), QStringLiteral("trash"), "uninstallButton", uninstall_);
    buttons->addButton(tr("BACK"), QStringLiteral("arrow.left"), "backButton", back);
    row->addWidget(buttons);
    setHeader(header);

    if (uninstaller_) {
        connect(uninstaller_, &app::Uninstaller::planned, this, [this] {
            if (std::exchange(awaitingPlan_, false))
                confirmUninstall();
        });
        connect(uninstaller_, &app::Uninstaller::busyChanged, this, &ScanResultsView::updateHeader);
        connect(uninstaller_, &app::Uninstaller::progressChanged, this, &ScanResultsView::updateBusyLine);
        connect(uninstaller_, &app::Uninstaller::finished, this, &ScanResultsView::uninstallFinished);
    }
    updateHeader();
}

bool ScanResultsView::canUninstall(const engine::AppInfo &app) const {
    return uninstaller_ && app::Uninstaller::canUninstall(app);
}

QString ScanResultsView::uninstallTitle(const QString &appName) {
    return tr("UNINSTALL %1?").arg(engine::visibleName(appName.toUpper()));
}

QString ScanResultsView::uninstallDetails(const app::UninstallPlan &plan, int files, const QString &size) {
    QString text = plan.origin == engine::AppOrigin::flatpak
                       ? (plan.flatpakInstallation.user
                              ? tr("Flatpak removes %1; the runtime it uses stays.").arg(plan.removalText())
                              : tr("Flatpak removes %1; the runtime it uses stays. The system may ask for an "
                                   "administrator's password.")
                                    .arg(plan.removalText()))
                       //: %1 is what goes, in the package system's words ("the package vim, vim-runtime").
                       : tr("The package manager removes %1.").arg(plan.removalText());
    text += QLatin1Char('\n');
    //: The uninstall confirmation: %n ticked items of the results, %1 their size ("3 MB").
    const char *const ticked = QT_TRANSLATE_N_NOOP("views::ScanResultsView", "%n ticked items (%1) move to the Trash.");
    text += files == 0 ? tr("No files of yours are ticked: they stay where they are.")
                       : platform::countText("views::ScanResultsView", ticked,
                                             "%n ticked item (%1) moves to the Trash.", files)
                             .arg(size);
    text += QStringLiteral("\n\n");
    text += plan.origin == engine::AppOrigin::flatpak
                ? tr("Undo puts the files back; removing the app cannot be undone (%1 installs it again).")
                      .arg(plan.reinstallCommand())
                : tr("Undo puts the files back; removing the package cannot be undone.");
    return text;
}

void ScanResultsView::planUninstall() {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    if (!scanned || !canUninstall(scanned->app) || uninstaller_->isBusy() || awaitingPlan_)
        return;
    awaitingPlan_ = true;
    uninstaller_->plan(scanned->app);
    updateHeader();
}

void ScanResultsView::confirmUninstall() {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    const auto &plan = uninstaller_->lastPlan();
    updateHeader();
    // The results moved on while the package manager was asked.
    if (!scanned || !plan || plan->app.appId != scanned->app.appId)
        return;
    if (!plan->canProceed()) {
        auto *box =
            new QMessageBox(QMessageBox::Warning, tr("Cannot Uninstall"),
                            tr("BRUSHWICK CANNOT UNINSTALL %1").arg(engine::visibleName(plan->app.name.toUpper())),
                            QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("uninstallRefused"));
        box->setInformativeText(plan->refusal ? *plan->refusal : plan->error.value_or(QString()));
        if (!plan->refusal && !plan->errorDetail.isEmpty())
            box->setDetailedText(plan->errorDetail);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    engine::GroupedResults ticked;
    for (const auto &[category, items] : *scanned->files) {
        for (const auto &item : items) {
            if (vm_.resultsModel().isTicked(vm_.resultsModel().indexOfPath(item.pathKey())))
                ticked[category].push_back(item);
        }
    }
    const int count = int(engine::itemCount(ticked));
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("uninstallConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(tr("Uninstall"));
    box->setText(uninstallTitle(plan->app.name));
    box->setInformativeText(
        uninstallDetails(*plan, count, engine::formatSize(engine::totalSize(ticked), vm_.locations().layout())));
    auto *go = box->addButton(tr("UNINSTALL"), QMessageBox::DestructiveRole);
    go->setObjectName(QStringLiteral("confirmUninstall"));
    auto *cancel = box->addButton(tr("CANCEL"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelUninstall"));
    box->setDefaultButton(cancel);
    connect(go, &QAbstractButton::clicked, this, [this, plan = *plan, ticked = std::move(ticked)]() mutable {
        const auto *now = vm_.state().as<app::State::Scanned>();
        if (!now || now->app.appId != plan.app.appId)
            return;
        ownUninstall_ = true;
        uninstaller_->uninstall(plan, std::move(ticked));
    });
    box->open();
}

void ScanResultsView::uninstallFinished() {
    if (!std::exchange(ownUninstall_, false))
        return;
    const auto &report = uninstaller_->lastReport();
    // A move to the Trash shows its own panel and a failure its error; what
    // is left is a removal with no files, or one that never started.
    if (!report || report->trashedCount > 0 || vm_.state().is<app::State::Error>())
        return;
    auto *box = new QMessageBox(report->removed ? QMessageBox::Information : QMessageBox::Warning, tr("Uninstall"),
                                report->message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("uninstallOutcome"));
    box->setInformativeText(report->detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ScanResultsView::updateBusyLine() {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    QString text, note;
    if (scanned && awaitingPlan_) {
        text =
            tr("Asking the package manager what uninstalling %1 takes...").arg(engine::visibleName(scanned->app.name));
    } else if (scanned && uninstaller_ && uninstaller_->progress()) {
        // A removal with no files to move stays on the results: it tells its progress here.
        text = uninstaller_->progress()->line();
        note = uninstaller_->progress()->note;
    }
    busyText_->setText(text);
    busyNote_->setText(note);
    busyNote_->setVisible(!note.isEmpty());
    busyLine_->setVisible(!text.isEmpty());
}

QString ScanResultsView::proposedFileName() const {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    const QString name = scanned ? scanned->app.name : vm_.pickedApp() ? vm_.pickedApp()->name : QString();
    return engine::visibleName(name) + QStringLiteral("-scan.csv");
}

void ScanResultsView::setIconLoader(AppIconLoader *loader) {
    iconLoader_ = loader;
    connect(loader, &AppIconLoader::iconLoaded, this, [this](const QByteArray &appPath) {
        const auto *scanned = vm_.state().as<app::State::Scanned>();
        if (scanned && QByteArray::fromStdString(scanned->app.path.native()) == appPath)
            updateHeader();
    });
    updateHeader();
}

void ScanResultsView::updateHeader() {
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    // Only where Brushwick removes the app itself; elsewhere the note says who does.
    const bool removable = scanned && canUninstall(scanned->app);
    uninstall_->setEnabled(removable && !uninstaller_->isBusy() && !awaitingPlan_);
    uninstallButton_->setVisible(removable);
    uninstallButton_->setEnabled(uninstall_->isEnabled());
    updateBusyLine();
    if (!scanned)
        return;
    const engine::AppInfo &app = scanned->app;
    std::optional<QImage> image = app.icon;
    if (!image && iconLoader_)
        image = iconLoader_->icon(app);
    // With a loader the place stays while the icon is read.
    icon_->setVisible(image.has_value() || iconLoader_);
    if (image)
        icon_->setPixmap(QPixmap::fromImage(*image));
    else
        icon_->clear();
    name_->setText(engine::visibleName(app.name.toUpper()));
    version_->setVisible(app.version.has_value());
    version_->setText(app.version.value_or(QString()));
    identifier_->setText(engine::visibleName(app.appId));
}

} // namespace views
