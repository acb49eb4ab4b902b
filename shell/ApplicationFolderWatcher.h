// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QStringList>

#include <filesystem>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace shell {

// Says when a bundle may have been added to or removed from the application
// folders. Bursts of changes (a copy writes many times) come out as one
// `changed`. A folder that does not exist yet is waited for at its parent.
class ApplicationFolderWatcher : public QObject {
    Q_OBJECT
public:
    explicit ApplicationFolderWatcher(std::vector<std::filesystem::path> folders, QObject *parent = nullptr);

    QStringList watchedPaths() const;
    static constexpr int kSettleMs = 300;

signals:
    void changed();

private:
    void arm();

    std::vector<std::filesystem::path> folders_;
    QFileSystemWatcher *watcher_;
    QTimer *settle_;
};

} // namespace shell
