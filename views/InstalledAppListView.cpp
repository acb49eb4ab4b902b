// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/InstalledAppListView.h"

#include "app/MainViewModel.h"
#include "platform/CountText.h"
#include "style/Symbols.h"
#include "style/Theme.h"
#include "views/AppRowView.h"
#include "views/Clipboard.h"
#include "views/InstalledAppListModel.h"
#include "views/LayoutWords.h"
#include "views/RetroButton.h"
#include "views/SearchField.h"
#include "views/SymbolView.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace views {

using namespace style;

namespace {
// A full-width rule, 2 pixels of retroBorder.
class Divider : public QWidget {
public:
    Divider() {
        setFixedHeight(2);
        connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), retroBorder()); }
};

// The search row's field: retroSurface with a 1-pixel retroBorder outline.
class SearchBox : public QWidget {
public:
    SearchBox() { connect(&Theme::instance(), &Theme::changed, this, qOverload<>(&QWidget::update)); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), retroSurface());
        painter.setPen(QPen(retroBorder(), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// The list with its 4 pixels of room above the first row and below the last.
class AppListWidget : public QListView {
public:
    AppListWidget() { setViewportMargins(0, 4, 0, 4); }

protected:
    // Rows draw a focus mark only while the keyboard moves through them.
    void keyPressEvent(QKeyEvent *event) override {
        setProperty("keyboardFocus", true);
        QListView::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override {
        setProperty("keyboardFocus", false);
        QListView::mousePressEvent(event);
    }
};

} // namespace

InstalledAppListView::InstalledAppListView(app::MainViewModel &viewModel, Reveal reveal, AppIconLoader *icons,
                                           QWidget *parent)
    : QWidget(parent), vm_(viewModel), reveal_(std::move(reveal)),
      model_(new InstalledAppListModel(viewModel, icons, this)) {
    setObjectName(QStringLiteral("installedAppList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeHeader());
    layout->addWidget(makeSearchBox());
    layout->addWidget(new Divider);

    list_ = new AppListWidget;
    list_->setObjectName(QStringLiteral("appList"));
    list_->setAccessibleName(tr("Installed apps"));
    list_->setModel(model_);
    list_->setItemDelegate(new AppRowView(list_));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every row has room for an icon: one height for all (the last row's
    // missing separator pixel stays blank) spares a size query per row.
    list_->setUniformItemSizes(true);
    list_->viewport()->setBackgroundRole(QPalette::Window);
    list_->setMouseTracking(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            vm_.pickApp(model_->app(index.row()));
    });
    connect(list_, &QListView::activated, this, [this](const QModelIndex &index) {
        // Return on the focused row; a click is handled by `clicked` alone.
        if (index.isValid() && !QGuiApplication::mouseButtons())
            vm_.pickApp(model_->app(index.row()));
    });
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const QModelIndex index = list_->indexAt(at);
        if (index.isValid())
            contextMenuFor(index.row())->popup(list_->viewport()->mapToGlobal(at));
    });

    empty_ = new QLabel(tr("NO APPS FOUND"));
    empty_->setObjectName(QStringLiteral("noAppsFound"));
    empty_->setAlignment(Qt::AlignCenter);
    styleText(empty_, RetroColor::dim, retroFont11());
    auto *listHolder = new QWidget;
    listArea_ = new QStackedLayout(listHolder);
    listArea_->addWidget(list_);
    listArea_->addWidget(empty_);
    layout->addWidget(listHolder, 1);
    layout->addWidget(new Divider);
    layout->addWidget(makeFooter());

    // Ctrl+F finds an app from anywhere in the window.
    auto *find = new QAction(tr("Find App"), this);
    find->setObjectName(QStringLiteral("findApp"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    addAction(find);

    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("appContextMenu"));
    const auto words = LayoutWords::of(vm_.locations().layout());
    auto *showInFinder = contextMenu_->addAction(words.showApp);
    showInFinder->setObjectName(QStringLiteral("showInFinder"));
    connect(showInFinder, &QAction::triggered, this, [this] {
        if (contextRow_ >= 0 && contextRow_ < model_->rowCount() && reveal_)
            reveal_(model_->app(contextRow_).path);
    });
    contextMenu_->addSeparator();
    auto *copyPath = contextMenu_->addAction(words.copyPath);
    copyPath->setObjectName(QStringLiteral("copyPath"));
    connect(copyPath, &QAction::triggered, this, [this] {
        if (contextRow_ >= 0 && contextRow_ < model_->rowCount())
            copyToClipboard(model_->app(contextRow_).displayPath());
    });
    auto *copyBundleId = contextMenu_->addAction(words.copyIdentifier);
    copyBundleId->setObjectName(QStringLiteral("copyBundleId"));
    connect(copyBundleId, &QAction::triggered, this, [this] {
        if (contextRow_ >= 0 && contextRow_ < model_->rowCount())
            copyToClipboard(model_->app(contextRow_).appId);
    });

    connect(model_, &QAbstractItemModel::modelReset, this, &InstalledAppListView::showRows);
    connect(&vm_, &app::MainViewModel::installedAppsChanged, this, &InstalledAppListView::showRows);
    connect(&vm_, &app::MainViewModel::searchQueryChanged, this, &InstalledAppListView::showQuery);
    styleScrollBar(list_->verticalScrollBar());
    connect(&Theme::instance(), &Theme::changed, this, [this] {
        styleScrollBar(list_->verticalScrollBar());
        update();
        list_->viewport()->update();
    });
    showRows();
    showQuery();
}

QWidget *InstalledAppListView::makeHeader() {
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("appListHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(12, 16, 12, 4);
    row->setSpacing(8);
    row->addWidget(new SymbolView(QStringLiteral("square.grid.2x3"), symbolSizeFor(retroFont11()), RetroColor::text));
    auto *title = new QLabel(tr("APPS"));
    title->setObjectName(QStringLiteral("appListTitle"));
    styleText(title, RetroColor::text, retroFont18());
    row->addWidget(title);
    row->addStretch(1);

    auto *refreshAction = new QAction(tr("Refresh app list"), this);
    refreshAction->setObjectName(QStringLiteral("sidebarRefresh"));
    connect(refreshAction, &QAction::triggered, &vm_, &app::MainViewModel::refreshInstalledApps);
    addAction(refreshAction);
    auto *refresh = new RetroButton(QString(), QStringLiteral("arrow.clockwise"), RetroButton::Kind::plain,
                                    RetroButton::Size::regular, retroFont11());
    refresh->setObjectName(QStringLiteral("sidebarRefreshButton"));
    refresh->setLabelColor(RetroColor::dim);
    refresh->setToolTip(tr("Refresh app list"));
    refresh->setAccessibleName(tr("Refresh app list"));
    connect(refresh, &QAbstractButton::clicked, refreshAction, &QAction::trigger);
    row->addWidget(refresh);
    return header;
}

QWidget *InstalledAppListView::makeSearchBox() {
    auto *outer = new QWidget;
    auto *padding = new QHBoxLayout(outer);
    padding->setContentsMargins(12, 8, 12, 8);
    auto *box = new SearchBox;
    box->setObjectName(QStringLiteral("searchBox"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(6);
    const SearchField field = SearchField::addTo(row, retroFont11(), tr("SEARCH..."));
    search_ = field.edit;
    search_->setObjectName(QStringLiteral("appSearch"));
    search_->setAccessibleName(tr("Search apps"));
    connect(search_, &QLineEdit::textChanged, &vm_, &app::MainViewModel::setSearchQuery);
    connect(search_, &QLineEdit::returnPressed, this, &InstalledAppListView::openFromSearch);
    clear_ = field.clear;
    clear_->setObjectName(QStringLiteral("clearSearch"));
    connect(clear_, &QAbstractButton::clicked, this, [this] { vm_.setSearchQuery(QString()); });
    padding->addWidget(box);
    return outer;
}

QWidget *InstalledAppListView::makeFooter() {
    auto *footer = new QWidget;
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(4);
    row->addWidget(new SymbolView(QStringLiteral("square.grid.2x3"), symbolSizeFor(retroFont9()), RetroColor::dim));
    footer_ = new QLabel;
    footer_->setObjectName(QStringLiteral("appCount"));
    styleText(footer_, RetroColor::dim, retroFont10());
    row->addWidget(footer_);
    row->addStretch(1);
    return footer;
}

QString InstalledAppListView::footerText(qsizetype installedCount) {
    //: The app list's footer (the macOS layout): the English says APPS even for 1.
    return tr("%n APPS", nullptr, int(installedCount));
}

QString InstalledAppListView::footerText(qsizetype shownCount, qsizetype installedCount, bool searching) {
    if (!searching)
        return platform::countText("views::InstalledAppListView",
                                   QT_TRANSLATE_N_NOOP("views::InstalledAppListView", "%n APP(S)"), installedCount);
    //: The app list's footer while searching: %1 apps shown of %n installed ("2 OF 5 APPS").
    return platform::countText("views::InstalledAppListView",
                               QT_TRANSLATE_N_NOOP("views::InstalledAppListView", "%1 OF %n APP(S)"), installedCount)
        .arg(shownCount);
}

void InstalledAppListView::showRows() {
    listArea_->setCurrentWidget(model_->rowCount() > 0 ? static_cast<QWidget *>(list_) : empty_);
    const auto installed = qsizetype(vm_.installedApps().size());
    footer_->setText(LayoutWords::of(vm_.locations().layout()).countsShownApps
                         ? footerText(model_->rowCount(), installed, !vm_.searchQuery().isEmpty())
                         : footerText(installed));
}

void InstalledAppListView::openFromSearch() {
    // Return in the search opens the one app it shows, or the one the
    // keyboard marked; the app on show already stays as it is.
    const int rows = model_->rowCount();
    const QModelIndex marked = list_->currentIndex();
    const int row = rows == 1 ? 0 : marked.isValid() && marked.row() < rows ? marked.row() : -1;
    if (row < 0)
        return;
    const engine::AppInfo app = model_->app(row);
    const auto &picked = vm_.pickedApp();
    const bool onShow = picked && picked->appId == app.appId && !vm_.state().is<app::State::Idle>();
    if (!onShow)
        vm_.pickApp(app);
}

void InstalledAppListView::showQuery() {
    if (search_->text() != vm_.searchQuery())
        search_->setText(vm_.searchQuery());
    clear_->setVisible(!vm_.searchQuery().isEmpty());
}

QMenu *InstalledAppListView::contextMenuFor(int row) {
    contextRow_ = row;
    return contextMenu_;
}

void InstalledAppListView::showEvent(QShowEvent *event) {
    // Reading order for the keyboard: search, list, then the refresh button.
    // Set once the column is in its window: moving it there rebuilds the chain.
    if (auto *refresh = findChild<QWidget *>(QStringLiteral("sidebarRefreshButton"))) {
        QWidget::setTabOrder(search_, list_);
        QWidget::setTabOrder(list_, refresh);
    }
    QWidget::showEvent(event);
}

void InstalledAppListView::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), retroBackground());
}

} // namespace views
