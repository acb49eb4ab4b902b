#pragma once
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace app {
class MainViewModel;
}

namespace views {

class RetroButton;

// The found items of the scanned and leftover-scanned states as a ticked
// tree, with back, deep scan, CSV export and move to Trash. It stands in
// until the results views proper arrive.
class ResultsTreeView : public QWidget {
    Q_OBJECT
public:
    explicit ResultsTreeView(app::MainViewModel &viewModel, QWidget *parent = nullptr);

    // Rebuilds the tree from the state's results (nothing outside those states).
    void showResults();

private:
    void applyTick(QTreeWidgetItem *row);
    void exportCsv();
    void confirmTrash();

    app::MainViewModel &vm_;
    QLabel *title_;
    QLabel *summary_;
    QTreeWidget *tree_;
    RetroButton *deepScan_;
    bool updating_ = false;
};

} // namespace views
