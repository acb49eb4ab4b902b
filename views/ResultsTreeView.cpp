#include "views/ResultsTreeView.h"

#include "app/CsvText.h"
#include "app/MainViewModel.h"
#include "platform/ByteCountFormatter.h"
#include "platform/FileSystem.h"
#include "shell/Theme.h"
#include "views/RetroButton.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace views {

using namespace shell;

namespace {
constexpr int kPathRole = Qt::UserRole + 1;

const engine::GroupedResults *shownResults(const app::State &state) {
    if (const auto *scanned = state.as<app::State::Scanned>())
        return &scanned->files;
    if (const auto *leftovers = state.as<app::State::LeftoverScanned>())
        return &leftovers->files;
    return nullptr;
}

RetroButton *actionButton(const QString &title, const QString &symbol, RetroButton::Kind kind, const char *name) {
    auto *button = new RetroButton(title, symbol, kind, RetroButton::Size::regular, retroFont11());
    button->setObjectName(QString::fromLatin1(name));
    return button;
}
} // namespace

ResultsTreeView::ResultsTreeView(app::MainViewModel &viewModel, QWidget *parent) : QWidget(parent), vm_(viewModel) {
    setObjectName(QStringLiteral("resultsPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("resultsTitle"));
    title_->setTextFormat(Qt::PlainText);
    styleText(title_, RetroColor::text, retroFont18());
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("resultsSummary"));
    summary_->setTextFormat(Qt::PlainText);
    styleText(summary_, RetroColor::dim, retroFont10());
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("results"));
    tree_->setHeaderLabels({tr("NAME"), tr("SIZE"), tr("MODIFIED")});
    tree_->setUniformRowHeights(true);
    tree_->setFont(retroFont11());
    tree_->header()->setFont(retroFont10());
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->header()->setStretchLastSection(false);
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row) { applyTick(row); });

    auto *actions = new QHBoxLayout;
    auto *back = actionButton(tr("BACK"), QString(), RetroButton::Kind::bordered, "back");
    connect(back, &QAbstractButton::clicked, &vm_, &app::MainViewModel::reset);
    deepScan_ = actionButton(tr("DEEP SCAN"), QStringLiteral("magnifyingglass"), RetroButton::Kind::bordered, "deepScan");
    connect(deepScan_, &QAbstractButton::clicked, &vm_, &app::MainViewModel::startDeepScan);
    auto *exportButton = actionButton(tr("EXPORT"), QString(), RetroButton::Kind::bordered, "export");
    connect(exportButton, &QAbstractButton::clicked, this, &ResultsTreeView::exportCsv);
    auto *trash = actionButton(tr("MOVE TO TRASH"), QStringLiteral("trash.circle.fill"), RetroButton::Kind::filled, "trash");
    connect(trash, &QAbstractButton::clicked, this, &ResultsTreeView::confirmTrash);
    actions->addWidget(back);
    actions->addStretch();
    actions->addWidget(deepScan_);
    actions->addWidget(exportButton);
    actions->addWidget(trash);

    layout->addWidget(title_);
    layout->addWidget(summary_);
    layout->addWidget(tree_, 1);
    layout->addLayout(actions);

    connect(&vm_, &app::MainViewModel::selectedFilePathsChanged, this, &ResultsTreeView::showResults);
}

void ResultsTreeView::showResults() {
    const auto *files = shownResults(vm_.state());
    if (!files)
        return;
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    title_->setText(scanned ? scanned->app.name.toUpper() : tr("LEFTOVER FILES"));
    deepScan_->setVisible(scanned != nullptr);
    updating_ = true;
    tree_->clear();
    int count = 0;
    for (const auto &[category, items] : *files) {
        auto *section = new QTreeWidgetItem(tree_, {engine::rawValue(category).toUpper()});
        section->setFirstColumnSpanned(true);
        for (const auto &item : items) {
            auto *row = new QTreeWidgetItem(section, {item.name(), item.formattedSize(), item.formattedDateModified()});
            row->setToolTip(0, item.displayPath());
            row->setData(0, kPathRole, QByteArray::fromStdString(item.pathKey()));
            row->setCheckState(0, vm_.isSelected(item.pathKey()) ? Qt::Checked : Qt::Unchecked);
            ++count;
        }
        section->setExpanded(true);
    }
    summary_->setText((count == 1 ? tr("%1 ITEM · %2 · %3 SELECTED") : tr("%1 ITEMS · %2 · %3 SELECTED"))
                          .arg(count)
                          .arg(platform::formatByteCount(engine::totalSize(*files)))
                          .arg(vm_.selectedCount(*files)));
    updating_ = false;
}

void ResultsTreeView::applyTick(QTreeWidgetItem *row) {
    if (updating_)
        return;
    const QByteArray path = row->data(0, kPathRole).toByteArray();
    if (path.isEmpty())
        return;
    const bool ticked = row->checkState(0) == Qt::Checked;
    if (ticked != vm_.isSelected(path.toStdString()))
        vm_.toggleSelection(path.toStdString());
}

void ResultsTreeView::confirmTrash() {
    const auto *files = shownResults(vm_.state());
    if (!files)
        return;
    const int count = vm_.selectedCount(*files);
    const auto answer = QMessageBox::question(this, tr("Move to Trash"),
                                              (count == 1 ? tr("Move %1 item to the Trash?") : tr("Move %1 items to the Trash?")).arg(count));
    // The state may have changed while the question was open.
    if (answer == QMessageBox::Yes && (files = shownResults(vm_.state())))
        vm_.trashSelectedFiles(*files);
}

void ResultsTreeView::exportCsv() {
    const auto *files = shownResults(vm_.state());
    if (!files)
        return;
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    const QByteArray text = app::csvText(engine::allItems(*files));
    const QString proposed =
        scanned ? scanned->app.name + QStringLiteral("-scan.csv") : QStringLiteral("leftover-scan.csv");
    const QString target = QFileDialog::getSaveFileName(this, tr("Export"), proposed, tr("CSV (*.csv)"));
    if (target.isEmpty())
        return;
    QString error;
    if (!platform::writeFileBytes(std::filesystem::path(QFile::encodeName(target).toStdString()), text, &error))
        QMessageBox::warning(this, tr("Export"), tr("Could not export the results to \"%1\": %2").arg(target, error));
}

} // namespace views
