// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUuid>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QVBoxLayout;

namespace views {

// The start panel's list of what removed apps left behind, as the removal
// watcher found it while no notification could say so: one line per app
// ("Geany left 3.1 MB behind") with "REVIEW" and "DISMISS". Hidden when empty.
class RemovalFindingsView : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(const QUuid &)>;
    explicit RemovalFindingsView(QWidget *parent = nullptr);

    void setActions(Action review, Action dismiss);

    // (finding, line) pairs, newest last.
    void setFindings(const std::vector<std::pair<QUuid, QString>> &findings);

private:
    Action review_;
    Action dismiss_;
    QVBoxLayout *rows_;
};

} // namespace views
