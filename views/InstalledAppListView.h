// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

#include <filesystem>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStackedLayout;

namespace app {
class MainViewModel;
}

namespace views {

class AppIconLoader;
class InstalledAppListModel;
class RetroButton;

// The sidebar: header with refresh, the search box, the applications (or
// "NO APPS FOUND") and the count of all installed applications. One click on
// a row picks the application; a secondary click offers reveal and copy.
class InstalledAppListView : public QWidget {
    Q_OBJECT
public:
    using Reveal = std::function<void(const std::filesystem::path &)>;

    // `reveal` shows a bundle in the file manager (the window hands in the desktop's).
    // Applications listed without icons get theirs from `icons`, when given.
    explicit InstalledAppListView(app::MainViewModel &viewModel, Reveal reveal = {}, AppIconLoader *icons = nullptr,
                                  QWidget *parent = nullptr);

    InstalledAppListModel &model() const { return *model_; }
    QListView *list() const { return list_; }
    // The row context menu, aimed at `row`; its actions act on that row.
    QMenu *contextMenuFor(int row);

    // "42 APPS".
    static QString footerText(qsizetype installedCount);
    // The Linux layout's footer counts what the search shows: "1 OF 20 APPS",
    // and "20 APPS" with no search.
    static QString footerText(qsizetype shownCount, qsizetype installedCount, bool searching);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeHeader();
    QWidget *makeSearchBox();
    QWidget *makeFooter();
    void showRows();
    void openFromSearch();
    void showQuery();

    app::MainViewModel &vm_;
    Reveal reveal_;
    InstalledAppListModel *model_;
    QListView *list_;
    QLabel *empty_;
    QStackedLayout *listArea_;
    QLineEdit *search_;
    RetroButton *clear_;
    QLabel *footer_;
    QMenu *contextMenu_;
    int contextRow_ = -1;
};

} // namespace views
