// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <filesystem>
#include <string>
#include <vector>

class QSocketNotifier;

namespace platform {

// Tells when entries of some folders are added, removed, renamed or
// rewritten, through inotify: the kernel wakes the process only when one of
// them changes, so an idle watch costs nothing. Folders only, each by itself
// (not what lies below it), never through a symbolic link. A folder with
// names listed reports changes of those entries only.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    struct Folder {
        std::filesystem::path path;
        std::vector<std::string> names; // empty: every entry
    };

    explicit FolderWatch(QObject *parent = nullptr);
    ~FolderWatch() override;

    // Replaces what is watched; folders that cannot be watched are skipped.
    // Answers how many are watched.
    int watch(const std::vector<Folder> &folders);
    bool isAvailable() const { return fd_ >= 0; }

signals:
    // Something changed (or the kernel dropped events, so something may have).
    // A watched folder that went away or was moved also says so: watch again.
    void changed();

private:
    void readEvents();

    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    struct Watch {
        int descriptor;
        std::vector<std::string> names;
    };
    std::vector<Watch> watches_;
};

} // namespace platform
