#include "shell/MainWindow.h"

#include "app/AppStats.h"
#include "app/CsvText.h"
#include "app/MainViewModel.h"
#include "platform/ByteCountFormatter.h"
#include "platform/FileSystem.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {
enum Panel { idlePanel, progressPanel, resultsPanel, messagePanel };
constexpr int kPathRole = Qt::UserRole + 1;

QPushButton *button(const QString &text, const char *name) {
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

const engine::GroupedResults *shownResults(const app::State &state) {
    if (const auto *scanned = state.as<app::State::Scanned>())
        return &scanned->files;
    if (const auto *leftovers = state.as<app::State::LeftoverScanned>())
        return &leftovers->files;
    return nullptr;
}
} // namespace

MainWindow::MainWindow(app::MainViewModel &viewModel, QWidget *parent) : QMainWindow(parent), vm_(viewModel) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Brushwick"));
    resize(980, 640);

    panels_ = new QStackedWidget;
    panels_->addWidget(makeIdlePanel());
    panels_->addWidget(makeProgressPanel());
    panels_->addWidget(makeResultsPanel());
    panels_->addWidget(makeMessagePanel());

    auto *splitter = new QSplitter;
    splitter->addWidget(makeSidebar());
    splitter->addWidget(panels_);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    connect(&vm_, &app::MainViewModel::installedAppsChanged, this, &MainWindow::showApps);
    connect(&vm_, &app::MainViewModel::searchQueryChanged, this, &MainWindow::showApps);
    connect(&vm_, &app::MainViewModel::stateChanged, this, &MainWindow::showState);
    connect(&vm_, &app::MainViewModel::undoHistoryChanged, this, &MainWindow::showState);
    connect(&vm_, &app::MainViewModel::recoveryNoticeChanged, this, &MainWindow::showState);
    connect(&vm_, &app::MainViewModel::selectedFilePathsChanged, this, &MainWindow::showResults);
    connect(&vm_, &app::MainViewModel::currentOperationDetailChanged, this, [this] {
        progressDetail_->setText(vm_.currentOperationDetail().value_or(QString()));
    });
    connect(&vm_, &app::MainViewModel::scanProgressChanged, this,
            [this] { progressBar_->setValue(int(vm_.scanProgress() * 1000)); });
    auto &stats = app::AppStats::shared();
    connect(&stats, &app::AppStats::totalScansChanged, this, &MainWindow::showStats);
    connect(&stats, &app::AppStats::totalBytesRecoveredChanged, this, &MainWindow::showStats);
    showApps();
    showState();
    showStats();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!vm_.isTrashBusy()) {
        event->accept();
        return;
    }
    event->ignore();
    if (closeWaiting_)
        return; // a second request changes nothing
    closeWaiting_ = true;
    vm_.interruptTrash();
    vm_.whenTrashIdle(this, [this] {
        closeWaiting_ = false;
        close();
    });
}

QWidget *MainWindow::makeSidebar() {
    auto *sidebar = new QWidget;
    auto *layout = new QVBoxLayout(sidebar);
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("appSearch"));
    search_->setPlaceholderText(QStringLiteral("SEARCH APPS"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, &vm_, &app::MainViewModel::setSearchQuery);
    appList_ = new QListWidget;
    appList_->setObjectName(QStringLiteral("appList"));
    appList_->setIconSize(QSize(24, 24));
    connect(appList_, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const auto apps = vm_.filteredApps();
        const int row = appList_->row(item);
        if (row >= 0 && row < int(apps.size()))
            vm_.selectApp(apps[size_t(row)]);
    });
    auto *refresh = button(QStringLiteral("REFRESH"), "refreshApps");
    connect(refresh, &QPushButton::clicked, &vm_, &app::MainViewModel::refreshInstalledApps);
    layout->addWidget(search_);
    layout->addWidget(appList_, 1);
    layout->addWidget(refresh);
    sidebar->setMinimumWidth(240);
    return sidebar;
}

QWidget *MainWindow::makeIdlePanel() {
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    auto *title = new QLabel(QStringLiteral("SELECT AN APP TO SCAN"));
    title->setAlignment(Qt::AlignCenter);
    statsLabel_ = new QLabel;
    statsLabel_->setObjectName(QStringLiteral("stats"));
    statsLabel_->setAlignment(Qt::AlignCenter);
    auto *open = button(QStringLiteral("BROWSE FOR AN APP..."), "browse");
    connect(open, &QPushButton::clicked, this, &MainWindow::openBundle);
    auto *leftovers = button(QStringLiteral("SCAN FOR LEFTOVER FILES"), "leftoverScan");
    connect(leftovers, &QPushButton::clicked, &vm_, &app::MainViewModel::startLeftoverScan);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(statsLabel_);
    layout->addWidget(open, 0, Qt::AlignCenter);
    layout->addWidget(leftovers, 0, Qt::AlignCenter);
    layout->addStretch();
    return panel;
}

QWidget *MainWindow::makeProgressPanel() {
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    progressTitle_ = new QLabel;
    progressDetail_ = new QLabel;
    progressDetail_->setObjectName(QStringLiteral("progressDetail"));
    progressDetail_->setTextFormat(Qt::PlainText);
    progressBar_ = new QProgressBar;
    progressBar_->setRange(0, 1000);
    progressBar_->setTextVisible(false);
    auto *cancel = button(QStringLiteral("CANCEL"), "cancelScan");
    connect(cancel, &QPushButton::clicked, &vm_, &app::MainViewModel::cancelScan);
    layout->addStretch();
    layout->addWidget(progressTitle_);
    layout->addWidget(progressBar_);
    layout->addWidget(progressDetail_);
    layout->addWidget(cancel, 0, Qt::AlignCenter);
    layout->addStretch();
    return panel;
}

QWidget *MainWindow::makeResultsPanel() {
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    resultsTitle_ = new QLabel;
    resultsSummary_ = new QLabel;
    resultsSummary_->setObjectName(QStringLiteral("resultsSummary"));
    resultsTree_ = new QTreeWidget;
    resultsTree_->setObjectName(QStringLiteral("results"));
    resultsTree_->setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE"), QStringLiteral("MODIFIED")});
    resultsTree_->setUniformRowHeights(true);
    resultsTree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(resultsTree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row) { applyTick(row); });

    auto *actions = new QHBoxLayout;
    auto *back = button(QStringLiteral("BACK"), "back");
    connect(back, &QPushButton::clicked, &vm_, &app::MainViewModel::reset);
    deepScanButton_ = button(QStringLiteral("DEEP SCAN"), "deepScan");
    connect(deepScanButton_, &QPushButton::clicked, &vm_, &app::MainViewModel::startDeepScan);
    auto *exportButton = button(QStringLiteral("EXPORT"), "export");
    connect(exportButton, &QPushButton::clicked, this, &MainWindow::exportCsv);
    auto *trash = button(QStringLiteral("MOVE TO TRASH"), "trash");
    connect(trash, &QPushButton::clicked, this, [this] {
        const auto *files = shownResults(vm_.state());
        if (!files)
            return;
        const int count = vm_.selectedCount(*files);
        if (QMessageBox::question(this, QStringLiteral("Move to Trash"),
                                  QStringLiteral("Move %1 item%2 to the Trash?").arg(count).arg(count == 1 ? "" : "s")) ==
            QMessageBox::Yes)
            vm_.trashSelectedFiles(*files);
    });
    actions->addWidget(back);
    actions->addStretch();
    actions->addWidget(deepScanButton_);
    actions->addWidget(exportButton);
    actions->addWidget(trash);

    layout->addWidget(resultsTitle_);
    layout->addWidget(resultsSummary_);
    layout->addWidget(resultsTree_, 1);
    layout->addLayout(actions);
    return panel;
}

QWidget *MainWindow::makeMessagePanel() {
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setTextFormat(Qt::PlainText);
    undoButton_ = button(QStringLiteral("UNDO"), "undo");
    connect(undoButton_, &QPushButton::clicked, &vm_, &app::MainViewModel::undoLastTrash);
    auto *done = button(QStringLiteral("DONE"), "done");
    connect(done, &QPushButton::clicked, &vm_, &app::MainViewModel::reset);
    layout->addStretch();
    layout->addWidget(message_);
    layout->addWidget(undoButton_, 0, Qt::AlignCenter);
    layout->addWidget(done, 0, Qt::AlignCenter);
    layout->addStretch();
    return panel;
}

void MainWindow::showApps() {
    appList_->clear();
    for (const auto &app : vm_.filteredApps()) {
        auto *item = new QListWidgetItem(app.name.isEmpty() ? QStringLiteral("(unnamed)") : app.name);
        item->setToolTip(app.bundleIdentifier);
        if (app.icon)
            item->setIcon(QPixmap::fromImage(*app.icon));
        appList_->addItem(item);
    }
}

void MainWindow::showStats() {
    const auto &stats = app::AppStats::shared();
    statsLabel_->setText(QStringLiteral("%1 SCANS  ·  %2 ITEMS TRASHED  ·  %3 RECOVERED")
                             .arg(stats.totalScans())
                             .arg(stats.totalItemsTrashed())
                             .arg(stats.formattedBytesRecovered()));
}

void MainWindow::showState() {
    const auto &state = vm_.state();
    if (const auto *scanning = state.as<app::State::Scanning>()) {
        progressTitle_->setText(QStringLiteral("SCANNING %1").arg(scanning->app.name.toUpper()));
        panels_->setCurrentIndex(progressPanel);
    } else if (state.is<app::State::LeftoverScanning>()) {
        progressTitle_->setText(QStringLiteral("SCANNING FOR LEFTOVER FILES"));
        panels_->setCurrentIndex(progressPanel);
    } else if (state.is<app::State::Trashing>()) {
        progressTitle_->setText(QStringLiteral("MOVING TO TRASH"));
        panels_->setCurrentIndex(progressPanel);
    } else if (shownResults(state)) {
        const auto *scanned = state.as<app::State::Scanned>();
        resultsTitle_->setText(scanned ? scanned->app.name.toUpper() : QStringLiteral("LEFTOVER FILES"));
        deepScanButton_->setVisible(scanned != nullptr);
        showResults();
        panels_->setCurrentIndex(resultsPanel);
    } else if (const auto *trashed = state.as<app::State::Trashed>()) {
        message_->setText(QStringLiteral("%1 ITEM%2 MOVED TO TRASH").arg(trashed->count).arg(trashed->count == 1 ? "" : "S"));
        undoButton_->setVisible(!vm_.undoHistory().empty());
        panels_->setCurrentIndex(messagePanel);
    } else if (const auto *error = state.as<app::State::Error>()) {
        message_->setText(error->message);
        undoButton_->setVisible(false);
        panels_->setCurrentIndex(messagePanel);
    } else if (const auto &notice = vm_.recoveryNotice()) {
        // Shown once, in the start panel's place; the next state replaces it.
        message_->setText(*notice);
        undoButton_->setVisible(false);
        panels_->setCurrentIndex(messagePanel);
    } else {
        panels_->setCurrentIndex(idlePanel);
    }
    switch (state.value.index()) {
    case 0: setWindowTitle(QStringLiteral("Brushwick — Scanning")); break;
    default: setWindowTitle(QStringLiteral("Brushwick")); break;
    }
}

void MainWindow::showResults() {
    const auto *files = shownResults(vm_.state());
    if (!files)
        return;
    updatingTree_ = true;
    resultsTree_->clear();
    int count = 0;
    for (const auto &[category, items] : *files) {
        auto *section = new QTreeWidgetItem(resultsTree_, {engine::rawValue(category).toUpper()});
        section->setFirstColumnSpanned(true);
        for (const auto &item : items) {
            auto *row = new QTreeWidgetItem(section, {item.name, item.formattedSize, item.formattedDateModified});
            row->setToolTip(0, item.displayPath());
            row->setData(0, kPathRole, QByteArray::fromStdString(item.pathKey()));
            row->setCheckState(0, vm_.isSelected(item.pathKey()) ? Qt::Checked : Qt::Unchecked);
            ++count;
        }
        section->setExpanded(true);
    }
    resultsSummary_->setText(QStringLiteral("%1 ITEM%2 · %3 · %4 SELECTED")
                                 .arg(count)
                                 .arg(count == 1 ? "" : "S")
                                 .arg(platform::formatByteCount(engine::totalSize(*files)))
                                 .arg(vm_.selectedCount(*files)));
    updatingTree_ = false;
}

void MainWindow::applyTick(QTreeWidgetItem *row) {
    if (updatingTree_)
        return;
    const QByteArray path = row->data(0, kPathRole).toByteArray();
    if (path.isEmpty())
        return;
    const bool ticked = row->checkState(0) == Qt::Checked;
    if (ticked != vm_.isSelected(path.toStdString()))
        vm_.toggleSelection(path.toStdString());
}

void MainWindow::exportCsv() {
    const auto *files = shownResults(vm_.state());
    if (!files)
        return;
    const auto *scanned = vm_.state().as<app::State::Scanned>();
    const QByteArray text = app::csvText(engine::allItems(*files));
    const QString proposed = scanned ? scanned->app.name + QStringLiteral("-scan.csv") : QStringLiteral("leftover-scan.csv");
    const QString target = QFileDialog::getSaveFileName(this, QStringLiteral("Export"), proposed,
                                                        QStringLiteral("CSV (*.csv)"));
    if (target.isEmpty())
        return;
    QString error;
    if (!platform::writeFileBytes(QFile::encodeName(target).toStdString(), text, &error))
        QMessageBox::warning(this, QStringLiteral("Export"),
                             QStringLiteral("Could not export the results to \"%1\": %2").arg(target, error));
}

void MainWindow::openBundle() {
    const QString bundle = QFileDialog::getExistingDirectory(this, QStringLiteral("Choose an application"));
    if (!bundle.isEmpty())
        vm_.openAppBundle(QFile::encodeName(bundle).toStdString());
}

} // namespace shell
