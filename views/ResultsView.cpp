// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ResultsView.h"

#include "app/CsvText.h"
#include "app/MainViewModel.h"
#include "app/ResultsFilter.h"
#include "app/ResultsModel.h"
#include "platform/ByteCountFormatter.h"
#include "platform/CountText.h"
#include "platform/Logging.h"
#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/Clipboard.h"
#include "views/ElidedLabel.h"
#include "views/FileRowView.h"
#include "views/LayoutWords.h"
#include "views/ResultsListModel.h"
#include "views/RetroButton.h"
#include "views/SearchField.h"
#include "views/SurfaceView.h"
#include "views/SymbolView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace views {

using namespace style;

namespace {
// How long the line an export leaves stays.
constexpr int kExportStatusMs = 10000;

// Above this many items the search waits for a pause in the typing: a
// search is one pass over the items, about 15 ms per 100,000.
constexpr int kInstantSearchLimit = 250000;

// The list of sections and rows: rows of one height, no frame, the detail
// area's background showing through.
class ResultsList : public QListView {
public:
    ResultsList() {
        setFrameShape(QFrame::NoFrame);
        setUniformItemSizes(true);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::CopyAction);
        setMouseTracking(true);
        viewport()->setAttribute(Qt::WA_Hover);
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        setContextMenuPolicy(Qt::CustomContextMenu);
        setAttribute(Qt::WA_MacShowFocusRect, false);
    }

protected:
    void focusInEvent(QFocusEvent *event) override {
        // The focus mark shows from the first focus, on the first row.
        if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
            selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QListView::focusInEvent(event);
    }
};

QLabel *textLabel(const char *name, RetroColor color, const QFont &font, const QString &text = {}) {
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    styleText(label, color, font);
    return label;
}

std::filesystem::path pathOf(const engine::FileItem &item) {
    return item.path;
}
} // namespace

QString ResultsView::totalText(int count) {
    //: The results' footer (the macOS layout): the English says FILES even for 1.
    return tr("%n FILES TOTAL", nullptr, count);
}

QString ResultsView::summaryText(int count, int categories) {
    return foundText(LayoutWords{}.countedItems(count, 0), categories);
}

QString ResultsView::foundText(const QString &countedItems, int categories) {
    //: The count of categories in the results' headline ("FOUND 3 FILES ACROSS 2 CATEGORIES").
    const char *const categoriesSource = QT_TRANSLATE_N_NOOP("views::ResultsView", "%n CATEGORIES");
    //: The results' headline. %1 is a count with its noun ("3 FILES", "1 FOLDER", "2 ITEMS"), %2 the count of
    //: categories ("1 CATEGORY", "2 CATEGORIES").
    return tr("FOUND %1 ACROSS %2")
        .arg(countedItems, platform::countText("views::ResultsView", categoriesSource, "%n CATEGORY", categories));
}

QString ResultsView::selectionOfText(int visible) {
    return tr("OF %1 SELECTED").arg(visible);
}

QString ResultsView::confirmationTitle(int count) {
    return platform::countText("ResultsView", QT_TRANSLATE_N_NOOP("ResultsView", "MOVE %n FILE(S) TO TRASH?"), count);
}

QString ResultsView::tickedSizeText(const LayoutWords &words, std::int64_t ticked, std::int64_t total) {
    // Nothing reads "0 BYTES" beside "7 BYTES" or "3 MB", not "ZERO KB".
    const auto size = [&](std::int64_t bytes) {
        //: An empty selection's size in the results' footer, beside sizes such as "7 BYTES" or "3 MB".
        return bytes == 0 ? tr("0 BYTES") : words.size(bytes).toUpper();
    };
    return tr("%1 OF %2").arg(size(ticked), size(total));
}

QString ResultsView::confirmationTitle(const LayoutWords &words, int count, int folders, std::int64_t size) {
    if (!words.showsTickedSize && !words.namesFolders)
        return confirmationTitle(count);
    return tr("MOVE %1 (%2) TO TRASH?").arg(words.countedItems(count, folders), words.size(size).toUpper());
}

QString ResultsView::exportedText(int count, const QString &path) {
    return platform::countText("ResultsView", QT_TRANSLATE_N_NOOP("ResultsView", "Exported %n item(s) to %1."), count)
        .arg(path);
}

ResultsView::ResultsView(app::MainViewModel &viewModel, QWidget *parent)
    : QWidget(parent), vm_(viewModel), words_(LayoutWords::of(viewModel.locations().layout())),
      model_(viewModel.resultsModel()) {
    filter_ = new app::ResultsFilter(&model_, this);
    rows_ = new ResultsListModel(filter_, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *headerHolder = new QWidget;
    headerSlot_ = new QHBoxLayout(headerHolder);
    headerSlot_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(headerHolder);
    layout->addWidget(makeSearchRow());
    layout->addWidget(makeSummary());

    list_ = new ResultsList;
    list_->setObjectName(QStringLiteral("resultsList"));
    list_->setAccessibleName(tr("Found files"));
    list_->setModel(rows_);
    list_->setItemDelegate(new FileRowView(list_, words_.showsMatchReasons));
    styleScrollBar(list_->verticalScrollBar());
    connect(list_, &QWidget::customContextMenuRequested, this, &ResultsView::showContextMenu);
    connect(list_, &QAbstractItemView::activated, this, &ResultsView::activateRow);
    listArea_ = new QStackedWidget;
    listArea_->addWidget(list_);
    noMatch_ = makeNoMatch();
    listArea_->addWidget(noMatch_);
    layout->addWidget(listArea_, 1);
    layout->addWidget(makeExportStatus());
    layout->addWidget(makeFooter());

    export_ = addCommand("export", tr("Export"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportCsv(); });
    trash_ = addCommand("moveToTrash", tr("Move to Trash"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                        [this] { confirmTrash(); });
    connect(trashButton_, &QAbstractButton::clicked, trash_, &QAction::trigger);

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("resultsContextMenu"));
    const auto itemOfMenu = [this]() -> const engine::FileItem * {
        return model_.item(rows_->sourceIndex(contextRow_));
    };
    const auto &words = words_;
    auto *quickLook = contextMenu_->addAction(words.preview);
    quickLook->setObjectName(QStringLiteral("quickLook"));
    connect(quickLook, &QAction::triggered, this, [this, itemOfMenu] {
        if (const auto *item = itemOfMenu(); item && preview_)
            preview_({pathOf(*item)});
    });
    contextMenu_->addSeparator();
    auto *reveal = contextMenu_->addAction(words.revealItem);
    reveal->setObjectName(QStringLiteral("revealInFinder"));
    connect(reveal, &QAction::triggered, this, [this, itemOfMenu] {
        if (const auto *item = itemOfMenu(); item && reveal_)
            reveal_(pathOf(*item));
    });
    contextMenu_->addSeparator();
    auto *copyPath = contextMenu_->addAction(words.copyPath);
    copyPath->setObjectName(QStringLiteral("copyPath"));
    connect(copyPath, &QAction::triggered, this, [itemOfMenu] {
        if (const auto *item = itemOfMenu())
            copyToClipboard(item->displayPath());
    });
    auto *copyName = contextMenu_->addAction(words.copyName);
    copyName->setObjectName(QStringLiteral("copyFileName"));
    connect(copyName, &QAction::triggered, this, [itemOfMenu] {
        if (const auto *item = itemOfMenu())
            copyToClipboard(item->name());
    });

    connect(&model_, &app::ResultsModel::ticksChanged, this, &ResultsView::updateTexts);
    connect(&vm_, &app::MainViewModel::resultNotesChanged, this, &ResultsView::updateNotes);
    connect(&model_, &QAbstractItemModel::modelReset, this, &ResultsView::updateTexts);
    connect(rows_, &QAbstractItemModel::modelReset, this, &ResultsView::updateTexts);
    connect(&Theme::instance(), &Theme::changed, this, [this] {
        styleScrollBar(list_->verticalScrollBar());
        list_->viewport()->update();
    });
    updateTexts();
    updateNotes();
}

void ResultsView::updateNotes() {
    notes_->setText(vm_.resultNotes().join(QLatin1Char('\n')));
    notes_->setVisible(!vm_.resultNotes().isEmpty());
}

void ResultsView::setHeader(QWidget *header) {
    headerSlot_->addWidget(header);
    header_ = header;
    updateTabOrder();
}

void ResultsView::showEvent(QShowEvent *event) {
    // Again once in the window: moving the view there rebuilds the chain.
    updateTabOrder();
    QWidget::showEvent(event);
}

void ResultsView::updateTabOrder() {
    // Reading order: the header's buttons, the search, the list, the footer.
    // A header added after the blocks below would otherwise come last.
    QList<QWidget *> order;
    if (header_) {
        for (QWidget *child : header_->findChildren<QWidget *>()) {
            if (child->focusPolicy() & Qt::TabFocus)
                order << child;
        }
    }
    // The search's clear button takes no focus: it is no stop of the chain.
    order << search_ << list_ << selectButton_ << trashButton_;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ResultsView::activateRow(const QModelIndex &row) {
    // Return: a section opens or closes, a file is previewed. Clicks have
    // their own meaning (and may activate on some desktops): not here.
    if (!row.isValid() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    if (rows_->isSection(row)) {
        const QPersistentModelIndex kept(row);
        rows_->toggleExpanded(row);
        if (kept.isValid())
            list_->setCurrentIndex(kept);
        return;
    }
    if (const auto *item = model_.item(rows_->sourceIndex(row)))
        preview_({pathOf(*item)});
}

QAction *ResultsView::addCommand(const char *name, const QString &text, const QKeySequence &shortcut,
                                 std::function<void()> run) {
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // Only the panel on show answers its keys: a hidden panel's actions are off.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addAction(action);
    return action;
}

QWidget *ResultsView::makeSearchRow() {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(10);
    auto *box = new SurfaceView(true);
    box->setObjectName(QStringLiteral("resultsSearchBox"));
    box->setMaximumWidth(300);
    auto *field = new QHBoxLayout(box);
    field->setContentsMargins(10, 10, 10, 10);
    field->setSpacing(6);
    const SearchField parts = SearchField::addTo(field, retroFont12(), tr("SEARCH FILES..."));
    search_ = parts.edit;
    search_->setObjectName(QStringLiteral("fileSearch"));
    search_->setAccessibleName(tr("Search found files"));
    clearSearch_ = parts.clear;
    clearSearch_->setObjectName(QStringLiteral("clearFileSearch"));
    clearSearch_->hide();
    connect(clearSearch_, &QAbstractButton::clicked, search_, &QLineEdit::clear);
    layout->addWidget(box, 1);
    total_ = textLabel("filesTotal", RetroColor::dim, retroFont11());
    layout->addWidget(total_);
    layout->addStretch(1);

    searchDelay_ = new QTimer(this);
    searchDelay_->setSingleShot(true);
    searchDelay_->setInterval(150);
    connect(searchDelay_, &QTimer::timeout, this, &ResultsView::applyQuery);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        clearSearch_->setVisible(!text.isEmpty());
        // A large list is filtered once the typing pauses; a small one at once.
        if (model_.totalCount() > kInstantSearchLimit && !text.isEmpty())
            searchDelay_->start();
        else
            applyQuery();
    });
    return row;
}

QWidget *ResultsView::makeSummary() {
    auto *block = new SurfaceView;
    block->setObjectName(QStringLiteral("resultsSummaryBlock"));
    auto *layout = new QHBoxLayout(block);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);
    layout->addWidget(new SymbolView(QStringLiteral("tray.full"), symbolSizeFor(retroFont11()), RetroColor::text, 36,
                                     RetroColor::text, 0.15));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    summary_ = textLabel("resultsSummary", RetroColor::text, retroFont12());
    totalSize_ = textLabel("resultsTotalSize", RetroColor::dim, retroFont10());
    // What the results cannot show: who removes a packaged app, which rules were off.
    notes_ = textLabel("resultsNotes", RetroColor::dim, retroFont10());
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(summary_);
    texts->addWidget(totalSize_);
    texts->addWidget(notes_);
    layout->addLayout(texts, 1);
    return block;
}

QWidget *ResultsView::makeNoMatch() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("noMatchPanel"));
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(8);
    layout->addStretch(1);
    layout->addWidget(new SymbolView(QStringLiteral("magnifyingglass"), 24, RetroColor::dim), 0, Qt::AlignHCenter);
    layout->addWidget(textLabel("noMatchTitle", RetroColor::dim, retroFont14(), tr("NO MATCHING FILES")), 0,
                      Qt::AlignHCenter);
    layout->addWidget(textLabel("noMatchHint", RetroColor::dim, retroFont10(), tr("TRY A DIFFERENT SEARCH TERM")), 0,
                      Qt::AlignHCenter);
    layout->addStretch(1);
    return panel;
}

QWidget *ResultsView::makeFooter() {
    auto *block = new SurfaceView;
    block->setObjectName(QStringLiteral("resultsFooter"));
    footer_ = block;
    footerGrid_ = new QGridLayout(block);
    footerGrid_->setContentsMargins(16, 10, 16, 10);
    footerGrid_->setHorizontalSpacing(12);
    footerGrid_->setVerticalSpacing(8);
    footerGrid_->setColumnStretch(2, 1);
    selection_ = new QWidget;
    selection_->setObjectName(QStringLiteral("selectionSummary"));
    auto *selection = new QHBoxLayout(selection_);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->setSpacing(4);
    selectedCount_ = textLabel("selectedCount", RetroColor::text, retroFont11());
    selectedOf_ = textLabel("selectedOf", RetroColor::dim, retroFont11());
    footerSize_ = textLabel("footerTotalSize", RetroColor::dim, retroFont11());
    selection->addWidget(selectedCount_);
    selection->addWidget(selectedOf_);
    selection->addWidget(textLabel("footerBullet", RetroColor::dim, retroFont11(), QStringLiteral("\u2022")));
    selection->addWidget(footerSize_);
    selection->addStretch(1); // the counts stay together when the line is wider
    selectButton_ =
        new RetroButton(tr("SELECT ALL"), QString(), RetroButton::Kind::plain, RetroButton::Size::small, retroFont11());
    selectButton_->setObjectName(QStringLiteral("selectAllButton"));
    connect(selectButton_, &QAbstractButton::clicked, this, [this] {
        if (filter_->visibleTickedCount() < filter_->visibleCount()) {
            if (filter_->query().isEmpty())
                model_.tickAll();
            else
                model_.replaceTicks(filter_->visibleItems());
        } else {
            model_.untickAll();
        }
    });
    trashButton_ = new RetroButton(tr("MOVE TO TRASH"), QStringLiteral("trash"), RetroButton::Kind::filled,
                                   RetroButton::Size::small, retroFont11());
    trashButton_->setObjectName(QStringLiteral("moveToTrashButton"));
    footerGrid_->addWidget(selection_, 0, 0);
    footerGrid_->addWidget(selectButton_, 0, 1);
    footerGrid_->addWidget(trashButton_, 0, 3);
    block->installEventFilter(this);
    return block;
}

void ResultsView::fitFooter() {
    // One line while the counts and both buttons fit; otherwise the counts
    // keep the first line and the buttons move below them.
    const QMargins margins = footerGrid_->contentsMargins();
    const int needed = selection_->sizeHint().width() + selectButton_->sizeHint().width() +
                       trashButton_->sizeHint().width() + 3 * footerGrid_->horizontalSpacing();
    // The panel may be as narrow as the wrapped footer.
    const int wrappedWidth =
        std::max(selection_->sizeHint().width(), selectButton_->sizeHint().width() + footerGrid_->horizontalSpacing() +
                                                     trashButton_->sizeHint().width());
    footer_->setMinimumWidth(wrappedWidth + margins.left() + margins.right());
    const bool wrap = needed > footer_->width() - margins.left() - margins.right();
    if (wrap == footerWrapped_)
        return;
    footerWrapped_ = wrap;
    footerGrid_->removeWidget(selection_);
    footerGrid_->removeWidget(selectButton_);
    footerGrid_->removeWidget(trashButton_);
    if (wrap) {
        footerGrid_->addWidget(selection_, 0, 0, 1, 4);
        footerGrid_->addWidget(selectButton_, 1, 0, 1, 2, Qt::AlignLeft);
        footerGrid_->addWidget(trashButton_, 1, 3);
    } else {
        footerGrid_->addWidget(selection_, 0, 0);
        footerGrid_->addWidget(selectButton_, 0, 1);
        footerGrid_->addWidget(trashButton_, 0, 3);
    }
}

bool ResultsView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == footer_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitFooter();
    return QWidget::eventFilter(watched, event);
}

void ResultsView::present() {
    searchDelay_->stop();
    search_->clear();
    applyQuery();
    for (const auto category : engine::allFileCategories)
        rows_->setExpanded(category, true);
    if (auto *confirmation = findChild<QMessageBox *>(QStringLiteral("trashConfirmation")))
        confirmation->reject();
    list_->scrollToTop();
    exportStatusTimer_->stop();
    exportStatus_->hide();
    updateHeader();
    updateTexts();
}

void ResultsView::setSearchQuery(const QString &query) {
    search_->setText(query);
    searchDelay_->stop();
    applyQuery();
}

QString ResultsView::searchQuery() const {
    return search_->text();
}

void ResultsView::applyQuery() {
    const bool changed = filter_->query() != search_->text();
    filter_->setQuery(search_->text());
    // A new query starts at its first match.
    if (changed)
        list_->scrollToTop();
    updateTexts();
}

void ResultsView::updateTexts() {
    const int total = model_.totalCount();
    const QString sizeText = words_.size(model_.totalSize());
    if (words_.namesFolders) {
        const int folders = model_.folderCount();
        //: The results' footer; %1 is a count with its noun ("3 FILES", "1 FOLDER", "2 ITEMS").
        total_->setText(tr("%1 TOTAL").arg(words_.countedItems(total, folders)));
        summary_->setText(foundText(words_.countedItems(total, folders), model_.rowCount()));
    } else {
        total_->setText(totalText(total));
        summary_->setText(summaryText(total, model_.rowCount()));
    }
    totalSize_->setText(sizeText);
    const int visible = filter_->visibleCount();
    const int ticked = filter_->visibleTickedCount();
    selectedCount_->setText(QString::number(ticked));
    selectedOf_->setText(selectionOfText(visible));
    // What the trash button would free, beside what was found.
    footerSize_->setText(words_.showsTickedSize ? tickedSizeText(words_, model_.tickedSize(), model_.totalSize())
                                                : sizeText);
    selectButton_->setText(ticked < visible ? tr("SELECT ALL") : tr("DESELECT ALL"));
    selectButton_->updateGeometry();
    fitFooter();
    // The trash button counts every ticked item, also those the search hides.
    const bool anyTicked = model_.tickedCount() > 0;
    trash_->setEnabled(anyTicked);
    trashButton_->setEnabled(anyTicked);
    const bool noMatch = !filter_->query().isEmpty() && filter_->rowCount() == 0;
    listArea_->setCurrentWidget(noMatch ? noMatch_ : static_cast<QWidget *>(list_));
}

void ResultsView::confirmTrash() {
    if (!model_.results() || model_.tickedCount() == 0 || findChild<QMessageBox *>(QStringLiteral("trashConfirmation")))
        return;
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("trashConfirmation"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(tr("Move to Trash"));
    box->setText(confirmationTitle(words_, model_.tickedCount(), model_.tickedFolderCount(), model_.tickedSize()));
    box->setInformativeText(tr("THIS CAN BE UNDONE FROM THE TRASH."));
    auto *move = box->addButton(tr("MOVE TO TRASH"), QMessageBox::DestructiveRole);
    move->setObjectName(QStringLiteral("confirmMoveToTrash"));
    auto *cancel = box->addButton(tr("CANCEL"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelMoveToTrash"));
    box->setDefaultButton(cancel);
    connect(move, &QAbstractButton::clicked, this, [this] {
        // The results on show when the user confirms, if they still are.
        const app::State &state = vm_.state();
        if (model_.results() && (state.is<app::State::Scanned>() || state.is<app::State::LeftoverScanned>()))
            vm_.trashTicked();
    });
    box->open();
}

bool ResultsView::exportTo(const QString &path) {
    const auto results = model_.results();
    return writeCsv(path, app::resultsCsvText(results ? *results : engine::GroupedResults{}, model_.categoryNames()));
}

bool ResultsView::writeCsv(const QString &path, const QByteArray &text) {
    QSaveFile file(path); // written beside the target, then renamed over it
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    const QString error = file.errorString();
    qCWarning(logging::lcResults) << "export to" << path << "failed:" << error;
    auto *box =
        new QMessageBox(QMessageBox::Warning, tr("Export"),
                        tr("Could not export the results to \"%1\": %2").arg(path, error), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("exportFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

void ResultsView::exportCsv() {
    const auto results = model_.results();
    if (!results)
        return;
    // Every found item, whatever the search and the ticks; built before the
    // dialog opens, so what is written is what was on show.
    const QByteArray text = app::resultsCsvText(*results, model_.categoryNames());
    auto *dialog = new QFileDialog(this, tr("Export"));
    dialog->setObjectName(QStringLiteral("exportDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(tr("Comma-separated values (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setDirectory(QDir::homePath());
    dialog->selectFile(proposedFileName());
    const int count = model_.totalCount();
    connect(dialog, &QFileDialog::fileSelected, this, [this, text, count](const QString &path) {
        if (writeCsv(path, text))
            showExported(path, count);
    });
    dialog->open();
}

QWidget *ResultsView::makeExportStatus() {
    exportStatus_ = new SurfaceView;
    exportStatus_->setObjectName(QStringLiteral("exportStatus"));
    auto *row = new QHBoxLayout(exportStatus_);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(12);
    exportStatusText_ = new ElidedLabel(RetroColor::text, retroFont10(), QWIDGETSIZE_MAX);
    exportStatusText_->setObjectName(QStringLiteral("exportStatusText"));
    exportStatusText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    exportStatusText_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(exportStatusText_, 1);
    auto *show = new RetroButton(words_.revealItem.toUpper(), QString(), RetroButton::Kind::bordered,
                                 RetroButton::Size::small, retroFont10());
    show->setObjectName(QStringLiteral("showExportedFile"));
    connect(show, &QAbstractButton::clicked, this, [this] {
        if (reveal_ && !exportedPath_.isEmpty())
            reveal_(std::filesystem::path(QFile::encodeName(exportedPath_).toStdString()));
    });
    row->addWidget(show);
    auto *close = new RetroButton(QString(), QStringLiteral("xmark"), RetroButton::Kind::plain,
                                  RetroButton::Size::small, retroFont10());
    close->setObjectName(QStringLiteral("closeExportStatus"));
    close->setAccessibleName(tr("Close"));
    connect(close, &QAbstractButton::clicked, exportStatus_, &QWidget::hide);
    row->addWidget(close);
    exportStatusTimer_ = new QTimer(this);
    exportStatusTimer_->setSingleShot(true);
    exportStatusTimer_->setInterval(kExportStatusMs);
    connect(exportStatusTimer_, &QTimer::timeout, exportStatus_, &QWidget::hide);
    exportStatus_->hide();
    return exportStatus_;
}

void ResultsView::showExported(const QString &path, int count) {
    exportedPath_ = path;
    exportStatusText_->setText(exportedText(count, QDir::toNativeSeparators(path)));
    exportStatus_->show();
    exportStatusTimer_->start();
}

QMenu *ResultsView::contextMenuFor(const QModelIndex &row) {
    if (!row.isValid() || rows_->isSection(row) || !model_.item(rows_->sourceIndex(row)))
        return nullptr;
    contextRow_ = row;
    return contextMenu_;
}

void ResultsView::showContextMenu(const QPoint &at) {
    if (QMenu *menu = contextMenuFor(list_->indexAt(at)))
        menu->popup(list_->viewport()->mapToGlobal(at));
}

} // namespace views
