// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/LayoutWords.h"

#include <QModelIndex>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QMessageBox;
class QStackedWidget;
class QTimer;

namespace app {
class MainViewModel;
class ResultsFilter;
class ResultsModel;
} // namespace app

namespace views {

class ElidedLabel;
class ResultsListModel;
class RetroButton;

// What both results views share below their headers: the search row, the
// summary, the sections of found items or the no-match panel, the footer
// with the selection and the trash button, the trash confirmation, the
// context menu, dragging a row out and the CSV export. The items and their
// ticks are the view model's results model; the view keeps only the search
// text, the open sections and the confirmation. Commands are named actions
// of the view ("export", "moveToTrash", and the header's).
class ResultsView : public QWidget {
    Q_OBJECT
public:
    using Reveal = std::function<void(const std::filesystem::path &)>;
    using Preview = std::function<void(const std::vector<std::filesystem::path> &)>;

    // Texts of the view.
    static QString totalText(int count);
    static QString summaryText(int count, int categories);
    // "FOUND 3 FILES ACROSS 2 CATEGORIES", `countedItems` in the layout's words.
    static QString foundText(const QString &countedItems, int categories);
    static QString selectionOfText(int visible);
    static QString confirmationTitle(int count);
    // The ticked size beside the total, in the footer of the Linux layout: "7 BYTES OF 3 MB".
    static QString tickedSizeText(const LayoutWords &words, std::int64_t ticked, std::int64_t total);
    // The confirmation of the Linux layout names the ticked size: "MOVE 2 ITEMS (3 MB) TO TRASH?".
    static QString confirmationTitle(const LayoutWords &words, int count, int folders, std::int64_t size);
    // The line an export leaves: "Exported 3 items to /home/u/x.csv."
    static QString exportedText(int count, const QString &path);

    // Starts afresh for the results now shown: no search, every section open,
    // no confirmation.
    void present();

    void setSearchQuery(const QString &query);
    QString searchQuery() const;
    QListView *list() const { return list_; }
    ResultsListModel *listModel() const { return rows_; }
    app::ResultsFilter *filter() const { return filter_; }
    // The context menu for a list row (nothing for a section's header).
    QMenu *contextMenuFor(const QModelIndex &row);
    // The name the save dialog proposes.
    virtual QString proposedFileName() const = 0;
    // Writes the CSV text of every found item to `path`; a failure is shown.
    bool exportTo(const QString &path);
    // The line an export leaves for a while; hidden when none was made.
    QWidget *exportStatus() const { return exportStatus_; }

    // Whether the footer puts its buttons on a second line (a narrow panel).
    bool isFooterWrapped() const { return footerWrapped_; }

    // The desktop's file manager and previewer, handed in by the window.
    void setReveal(Reveal reveal) { reveal_ = std::move(reveal); }
    void setPreview(Preview preview) { preview_ = std::move(preview); }

protected:
    ResultsView(app::MainViewModel &viewModel, QWidget *parent = nullptr);
    // The subclass's header goes above the shared blocks.
    void setHeader(QWidget *header);
    // A named command of the view with its shortcut (none when empty).
    QAction *addCommand(const char *name, const QString &text, const QKeySequence &shortcut, std::function<void()> run);
    virtual void updateHeader() {}
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    app::MainViewModel &vm_;
    const LayoutWords words_;
    QAction *export_;

private:
    QWidget *makeSearchRow();
    QWidget *makeSummary();
    QWidget *makeNoMatch();
    QWidget *makeFooter();
    void applyQuery();
    void updateTexts();
    void updateNotes();
    void confirmTrash();
    void exportCsv();
    bool writeCsv(const QString &path, const QByteArray &text);
    QWidget *makeExportStatus();
    void showExported(const QString &path, int count);
    void showContextMenu(const QPoint &at);
    void activateRow(const QModelIndex &row);
    void updateTabOrder();
    void fitFooter();

    app::ResultsModel &model_;
    app::ResultsFilter *filter_;
    ResultsListModel *rows_;
    QHBoxLayout *headerSlot_;
    QLineEdit *search_;
    RetroButton *clearSearch_;
    QTimer *searchDelay_;
    QLabel *total_;
    QLabel *summary_;
    QLabel *totalSize_;
    QLabel *notes_;
    QStackedWidget *listArea_;
    QListView *list_;
    QWidget *noMatch_;
    QWidget *footer_;
    QGridLayout *footerGrid_;
    QWidget *selection_;
    bool footerWrapped_ = false;
    QWidget *header_ = nullptr;
    QLabel *selectedCount_;
    QLabel *selectedOf_;
    QLabel *footerSize_;
    RetroButton *selectButton_;
    RetroButton *trashButton_;
    QAction *trash_;
    QMenu *contextMenu_;
    QPersistentModelIndex contextRow_;
    Reveal reveal_;
    Preview preview_;
    QWidget *exportStatus_;
    ElidedLabel *exportStatusText_;
    QString exportedPath_;
    QTimer *exportStatusTimer_;
};

} // namespace views
