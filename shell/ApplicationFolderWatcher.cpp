// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ApplicationFolderWatcher.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <system_error>

namespace shell {

namespace {
QString qtPath(const std::filesystem::path &path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The folder itself when it exists, else its nearest existing ancestor.
std::filesystem::path watchable(std::filesystem::path folder) {
    std::error_code error;
    while (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        if (folder == folder.parent_path())
            return {};
        folder = folder.parent_path();
    }
    return folder;
}
} // namespace

ApplicationFolderWatcher::ApplicationFolderWatcher(std::vector<std::filesystem::path> folders, QObject *parent)
    : QObject(parent), folders_(std::move(folders)), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, [this] {
        arm(); // a folder that has just appeared is now watched itself
        emit changed();
    });
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        // An ancestor waited at changes for many reasons: only a folder of ours
        // appearing there counts.
        const bool ours = std::any_of(folders_.begin(), folders_.end(),
                                      [&](const std::filesystem::path &folder) { return qtPath(folder) == path; });
        if (ours) {
            settle_->start();
            return;
        }
        const QStringList before = watchedPaths();
        arm();
        if (watchedPaths() != before)
            settle_->start();
    });
    arm();
}

void ApplicationFolderWatcher::arm() {
    QStringList wanted;
    for (const auto &folder : folders_) {
        const auto path = watchable(folder);
        if (!path.empty() && !wanted.contains(qtPath(path)))
            wanted << qtPath(path);
    }
    const QStringList current = watcher_->directories();
    for (const QString &path : current) {
        if (!wanted.contains(path))
            watcher_->removePath(path);
    }
    for (const QString &path : wanted) {
        if (!current.contains(path))
            watcher_->addPath(path);
    }
}

QStringList ApplicationFolderWatcher::watchedPaths() const {
    return watcher_->directories();
}

} // namespace shell
