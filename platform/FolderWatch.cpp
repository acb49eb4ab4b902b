// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderWatch.h"

#include "platform/Logging.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {
constexpr std::uint32_t kMask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF |
                                IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
}

FolderWatch::FolderWatch(QObject *parent) : QObject(parent) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        qCWarning(logging::lcLinux) << "inotify is not available:" << std::strerror(errno);
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
}

FolderWatch::~FolderWatch() {
    if (fd_ >= 0)
        ::close(fd_);
}

int FolderWatch::watch(const std::vector<Folder> &folders) {
    if (fd_ < 0)
        return 0;
    // Adding a folder watched already answers its descriptor again: only
    // those no longer wanted are removed (each removal reports IN_IGNORED).
    std::vector<Watch> wanted;
    for (const auto &folder : folders) {
        const int descriptor = ::inotify_add_watch(fd_, folder.path.c_str(), kMask);
        if (descriptor < 0) {
            qCInfo(logging::lcLinux) << "not watching" << folder.path.c_str() << std::strerror(errno);
            continue;
        }
        // Two paths to one folder (a bind mount) share a descriptor: the wider wish wins.
        const auto same = std::find_if(wanted.begin(), wanted.end(),
                                       [&](const Watch &watch) { return watch.descriptor == descriptor; });
        if (same == wanted.end())
            wanted.push_back({descriptor, folder.names});
        else if (folder.names.empty() || same->names.empty())
            same->names.clear();
        else
            same->names.insert(same->names.end(), folder.names.begin(), folder.names.end());
    }
    for (const auto &old : watches_) {
        if (std::none_of(wanted.begin(), wanted.end(), [&](const Watch &w) { return w.descriptor == old.descriptor; }))
            ::inotify_rm_watch(fd_, old.descriptor);
    }
    watches_ = std::move(wanted);
    return int(watches_.size());
}

void FolderWatch::readEvents() {
    // However many events wait, each read takes a bounded buffer; the
    // events say only that something changed, so a flood costs one signal.
    alignas(struct inotify_event) char buffer[16 * 1024];
    bool relevant = false;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= got;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            at += ssize_t(sizeof(struct inotify_event)) + ssize_t(event->len);
            if (relevant)
                continue;
            if (event->mask & IN_Q_OVERFLOW) {
                relevant = true;
                continue;
            }
            // Events of a watch given up are late news.
            const auto watch = std::find_if(watches_.begin(), watches_.end(),
                                            [&](const Watch &w) { return w.descriptor == event->wd; });
            if (watch == watches_.end())
                continue;
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                relevant = true;
                continue;
            }
            const std::string name =
                event->len > 0 ? std::string(event->name, ::strnlen(event->name, event->len)) : std::string();
            relevant =
                watch->names.empty() || std::find(watch->names.begin(), watch->names.end(), name) != watch->names.end();
        }
    }
    if (relevant)
        emit changed();
}

} // namespace platform

// The meta-object code in this object alone: the removal watcher links only what it uses.
#include "moc_FolderWatch.cpp"
