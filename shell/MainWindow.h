#pragma once
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {
class MainViewModel;
}

namespace shell {

// The single window: the installed applications on the left, a panel for the
// view model's state on the right. Reads the view model and calls its
// operations; holds only presentation state.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(app::MainViewModel &viewModel, QWidget *parent = nullptr);

protected:
    // A close (or quit, or logout) during a trash batch stops the batch and
    // waits until it has rolled back, with the trashing panel up.
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeSidebar();
    QWidget *makeIdlePanel();
    QWidget *makeProgressPanel();
    QWidget *makeResultsPanel();
    QWidget *makeMessagePanel();

    void showApps();
    void showState();
    void showResults();
    void showStats();
    void applyTick(QTreeWidgetItem *row);
    void exportCsv();
    void openBundle();

    app::MainViewModel &vm_;
    QLineEdit *search_ = nullptr;
    QListWidget *appList_ = nullptr;
    QStackedWidget *panels_ = nullptr;
    QLabel *statsLabel_ = nullptr;
    QLabel *progressTitle_ = nullptr;
    QLabel *progressDetail_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QLabel *resultsTitle_ = nullptr;
    QLabel *resultsSummary_ = nullptr;
    QTreeWidget *resultsTree_ = nullptr;
    QPushButton *deepScanButton_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *undoButton_ = nullptr;
    bool updatingTree_ = false;
    bool closeWaiting_ = false;
};

} // namespace shell
