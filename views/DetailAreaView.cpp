// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DetailAreaView.h"

#include "app/MainViewModel.h"
#include "app/Uninstaller.h"
#include "engine/VisibleName.h"
#include "style/Theme.h"
#include "views/ErrorPanelView.h"
#include "views/IdlePanelView.h"
#include "views/LeftoverScanView.h"
#include "views/PanelTransition.h"
#include "views/RemovalFindingsView.h"
#include "views/ScanProgressView.h"
#include "views/ScanResultsView.h"
#include "views/TrashedPanelView.h"
#include "views/TrashingPanelView.h"

#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace views {

using app::State;

namespace {
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

PanelMotion motionOf(const State &state) {
    return std::visit(Overloaded{
                          [](const State::Scanning &) { return PanelMotion::scaleFade; },
                          [](const State::LeftoverScanning &) { return PanelMotion::scaleFade; },
                          [](const State::Trashing &) { return PanelMotion::scaleFade; },
                          [](const State::Trashed &) { return PanelMotion::scaleFade; },
                          [](const auto &) { return PanelMotion::fade; },
                      },
                      state.value);
}
} // namespace

DetailAreaView::DetailAreaView(app::MainViewModel &viewModel, app::AppStats &stats, QString browseFolder,
                               std::optional<QUrl> accessSettings, app::Uninstaller *uninstaller, QWidget *parent)
    : QWidget(parent), vm_(viewModel), uninstaller_(uninstaller) {
    setObjectName(QStringLiteral("detailArea"));
    setMinimumWidth(380);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget;
    stack_->setObjectName(QStringLiteral("detailPanels"));
    layout->addWidget(stack_);

    idle_ = new IdlePanelView(
        stats, [this](const std::filesystem::path &bundle) { vm_.openAppBundle(bundle); },
        [this] { vm_.startLeftoverScan(); }, std::move(browseFolder), nullptr, vm_.locations().layout());
    progress_ = new ScanProgressView([this] { vm_.cancelScan(); });
    scanResults_ = new ScanResultsView(vm_, uninstaller_);
    leftoverResults_ = new LeftoverScanView(vm_);
    trashing_ = new TrashingPanelView;
    trashed_ = new TrashedPanelView([this] { vm_.undoLastTrash(); }, [this] { vm_.reset(); }, nullptr,
                                    vm_.locations().layout());
    error_ = new ErrorPanelView([this] { vm_.reset(); }, std::move(accessSettings));
    for (QWidget *panel : std::initializer_list<QWidget *>{idle_, progress_, scanResults_, leftoverResults_, trashing_,
                                                           trashed_, error_})
        stack_->addWidget(panel);

    connect(&vm_, &app::MainViewModel::stateChanged, this, &DetailAreaView::showState);
    // The trashed panel tells what went with an uninstall's batch, and only with it.
    if (uninstaller_) {
        connect(uninstaller_, &app::Uninstaller::progressChanged, this, &DetailAreaView::showState);
        connect(uninstaller_, &app::Uninstaller::busyChanged, this, &DetailAreaView::showState);
        connect(uninstaller_, &app::Uninstaller::finished, this, [this] {
            const auto &report = uninstaller_->lastReport();
            uninstallNote_ = report && report->removed && report->trashedCount > 0 ? report->message : QString();
            showState();
        });
    }
    const auto forgetNote = [this] {
        if (!uninstaller_ || !uninstaller_->isBusy())
            uninstallNote_.clear();
    };
    connect(&vm_, &app::MainViewModel::trashFinished, this, forgetNote);
    connect(&vm_, &app::MainViewModel::undoFinished, this, forgetNote);
    connect(&vm_, &app::MainViewModel::currentOperationDetailChanged, this, &DetailAreaView::showProgress);
    connect(&vm_, &app::MainViewModel::scanProgressChanged, this, &DetailAreaView::showProgress);
    auto &trash = vm_.trash();
    connect(&trash, &app::TrashController::historyChanged, this, &DetailAreaView::showState);
    connect(&trash, &app::TrashController::recoveryNoticeChanged, this, &DetailAreaView::showState);
    connect(&trash, &app::TrashController::journalNoticeChanged, this, &DetailAreaView::showState);
    const auto showNotes = [this] {
        idle_->setNote(vm_.startNote(), vm_.resultNotes());
        error_->setNotes(vm_.resultNotes());
    };
    connect(&vm_, &app::MainViewModel::resultNotesChanged, this, showNotes);
    connect(&vm_, &app::MainViewModel::startNoteChanged, this, showNotes);
    // What the removal watcher found while no notification could say so.
    idle_->removalFindings()->setActions([this](const QUuid &id) { vm_.reviewRemovalFinding(id); },
                                         [this](const QUuid &id) { vm_.dismissRemovalFinding(id); });
    const auto showFindings = [this] {
        std::vector<std::pair<QUuid, QString>> lines;
        for (const auto &finding : vm_.removalFindings())
            lines.emplace_back(finding.id, engine::removalFindingText(finding));
        idle_->removalFindings()->setFindings(lines);
    };
    connect(&vm_, &app::MainViewModel::removalFindingsChanged, this, showFindings);
    showFindings();
    connect(&style::Theme::instance(), &style::Theme::changed, this, qOverload<>(&QWidget::update));
    showState();
}

QWidget *DetailAreaView::currentPanel() const {
    return stack_->currentWidget();
}

void DetailAreaView::setIconLoader(AppIconLoader *loader) {
    scanResults_->setIconLoader(loader);
}

void DetailAreaView::showProgress() {
    const State &state = vm_.state();
    // The detail names the folder or item at hand.
    std::optional<QString> detail = vm_.currentOperationDetail();
    if (detail)
        detail = engine::visibleName(*detail);
    if (const auto *scanning = state.as<State::Scanning>()) {
        progress_->setInputs(
            {engine::visibleName(scanning->app.name), detail, tr("SCANNING FOR RELATED FILES..."), vm_.scanProgress()});
    } else if (state.is<State::LeftoverScanning>()) {
        progress_->setInputs({std::nullopt, detail, tr("SCANNING FOR LEFTOVERS..."), vm_.scanProgress()});
    } else if (state.is<State::Trashing>()) {
        trashing_->setDetail(detail);
    }
}

void DetailAreaView::showState() {
    const State &state = vm_.state();
    const int kind = int(state.value.index());
    const bool animate = kind != shownKind_ && shownKind_ >= 0 && isVisible() && stack_->currentWidget();
    QPixmap leaving;
    if (animate)
        leaving = stack_->currentWidget()->grab();
    const PanelMotion leavingMotion = leavingMotion_;

    QWidget *panel =
        std::visit(Overloaded{
                       [this](const State::Idle &) -> QWidget * {
                           // A batch cut short by a dead process was put back at start: said
                           // once, in the start panel's place; OK (a reset) clears it.
                           if (const auto &notice = vm_.trash().recoveryNotice()) {
                               error_->setNotice(*notice);
                               return error_;
                           }
                           return idle_;
                       },
                       [this](const State::Scanning &) -> QWidget * { return progress_; },
                       [this](const State::LeftoverScanning &) -> QWidget * { return progress_; },
                       [this](const State::Scanned &) -> QWidget * { return scanResults_; },
                       [this](const State::LeftoverScanned &) -> QWidget * { return leftoverResults_; },
                       [this](const State::Trashing &) -> QWidget * { return trashing_; },
                       [this](const State::Trashed &trashed) -> QWidget * {
                           trashed_->setCounts(trashed.count, int(vm_.trash().history().size()), trashed.folders);
                           const auto removal = uninstaller_ ? uninstaller_->progress() : std::nullopt;
                           trashed_->setNote(removal ? QString() : uninstallNote_);
                           trashed_->setRemoval(removal);
                           trashed_->setUndoEnabled(!uninstaller_ || !uninstaller_->isBusy());
                           trashed_->setDoneEnabled(!uninstaller_ || !uninstaller_->isBusy());
                           trashed_->setNotice(vm_.trash().journalNotice().value_or(QString()));
                           return trashed_;
                       },
                       [this](const State::Error &error) -> QWidget * {
                           error_->setNotes(vm_.resultNotes());
                           switch (error.kind) {
                           case State::Error::Kind::uninstallFailed:
                               // An uninstall's failure reads as a sentence, the package
                               // system's own words below it.
                               if (const auto report = uninstaller_ ? uninstaller_->lastReport() : std::nullopt)
                                   error_->setFailure(report->message, report->detail);
                               else
                                   error_->setMessage(error.message, false);
                               break;
                           case State::Error::Kind::noRelatedFiles:
                               error_->setNoFiles(error.appName);
                               break;
                           case State::Error::Kind::noFullDiskAccess:
                           case State::Error::Kind::other:
                               error_->setMessage(error.message, error.kind == State::Error::Kind::noFullDiskAccess);
                               break;
                           }
                           return error_;
                       },
                   },
                   state.value);
    showProgress();
    // A results panel starts afresh each time its state begins.
    if (kind != shownKind_ && (panel == scanResults_ || panel == leftoverResults_))
        static_cast<ResultsView *>(panel)->present();
    stack_->setCurrentWidget(panel);
    shownKind_ = kind;
    leavingMotion_ = motionOf(state);
    if (animate)
        PanelTransition::start(stack_, leaving, leavingMotion);
}

void DetailAreaView::setFileHooks(std::function<void(const std::filesystem::path &)> reveal,
                                  std::function<void(const std::vector<std::filesystem::path> &)> preview) {
    for (ResultsView *results :
         {static_cast<ResultsView *>(scanResults_), static_cast<ResultsView *>(leftoverResults_)}) {
        results->setReveal(reveal);
        results->setPreview(preview);
    }
}

void DetailAreaView::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), style::retroBackground());
}

} // namespace views
