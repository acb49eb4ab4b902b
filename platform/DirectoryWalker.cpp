// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DirectoryWalker.h"

#include "platform/FileSystem.h"
#include "platform/Logging.h"
#include "platform/PackageExtensions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
constexpr size_t kDirentBufferSize = 64 * 1024;
constexpr int kOpenDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
// Directories kept open along the current path. Climbing back to an open one
// costs only a close; deeper trees close the outermost and find it again
// through "..".
constexpr size_t kOpenFolders = 32;

// How the walk treats the entries of one folder.
enum FolderMode : unsigned char {
    kVisited = 1,  // they go to the visitor
    kCounted = 2,  // they count towards the measured folders around them
    kMeasured = 4, // the folder itself reports its size
};

struct linux_dirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

bool isDotOrDotDot(const char *name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Calls `onEntry(name, d_type)` for every entry of the open directory `fd`.
// Answers false when `onEntry` did; a read error ends the listing quietly.
template <class F> bool forEachEntry(int fd, std::vector<char> &buffer, F &&onEntry) {
    if (buffer.size() < kDirentBufferSize)
        buffer.resize(kDirentBufferSize);
    for (;;) {
        const long count = ::syscall(SYS_getdents64, fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return true;
        for (long offset = 0; offset < count;) {
            const auto *entry = reinterpret_cast<const linux_dirent64 *>(buffer.data() + offset);
            offset += entry->d_reclen;
            if (isDotOrDotDot(entry->d_name))
                continue;
            if (!onEntry(entry->d_name, entry->d_type))
                return false;
        }
    }
}

// Moves from the directory `fd` to its parent, checking that the parent is
// the folder we came from (it may have been moved meanwhile).
int openParent(int fd, dev_t device, ino_t inode) {
    const int parent = ::openat(fd, "..", kOpenDirFlags);
    if (parent < 0)
        return -1;
    struct stat info {};
    if (::fstat(parent, &info) != 0 || info.st_dev != device || info.st_ino != inode) {
        ::close(parent);
        return -1;
    }
    return parent;
}
} // namespace

bool DirectoryWalker::walk(const std::filesystem::path &root, const WalkOptions &options, const Visitor &visit,
                           std::stop_token stop) {
    return walk(root, options, visit, {}, stop);
}

bool DirectoryWalker::walk(const std::filesystem::path &root, const WalkOptions &options, const Visitor &visit,
                           const SizeReceiver &measured, std::stop_token stop) {
    // The root itself may be reached through a link; nothing below it is.
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    return walkOpenDirectory(fd, root.native(), options, visit, measured, stop);
}

bool DirectoryWalker::walkOpenDirectory(int fd, std::string_view rootPath, const WalkOptions &options,
                                        const Visitor &visit, const SizeReceiver &measured, std::stop_token stop) {
    options_ = &options;
    visit_ = &visit;
    measured_ = &measured;
    stop_ = std::move(stop);
    path_.assign(rootPath);
    while (!path_.empty() && path_.back() == '/')
        path_.pop_back(); // the root "/" joins its children as "/name"
    depth_ = 0;
    firstOpen_ = 0;
    pushFrame(fd, kVisited);

    for (;;) {
        if (!listFolder()) {
            endEarly();
            return true;
        }
        while (!enterNextSubfolder()) {
            if (!leaveFolder())
                return true;
            if (stop_.stop_requested()) {
                endEarly();
                return true;
            }
        }
    }
}

// Reads the current folder: visits its entries, counts them where the folder
// is measured, and queues the subfolders to enter. False: stop the walk.
bool DirectoryWalker::listFolder() {
    Frame &frame = frames_[depth_];
    const int fd = frame.fd;
    const bool visited = frame.mode & kVisited;
    const bool counted = frame.mode & kCounted;
    struct statx info {};
    return forEachEntry(fd, buffer_, [&](const char *name, unsigned char type) {
        if (stop_.stop_requested())
            return false;
        const bool visible = visited && !(options_->skipHidden && name[0] == '.');
        if (!visible && !counted)
            return true;
        // The type comes from the directory entry; the entry itself is read
        // only where that is silent or where its size counts.
        bool read = false;
        bool directory = type == DT_DIR;
        if (type == DT_UNKNOWN) {
            read = readStatxAt(fd, name, info);
            directory = read && S_ISDIR(info.stx_mode);
        }
        if (counted && !directory) {
            if (!read)
                read = readStatxAt(fd, name, info);
            if (read)
                frame.bytes += std::int64_t(info.stx_size);
        }
        const size_t nameLength = std::strlen(name);
        unsigned char childMode = counted ? kCounted : 0;
        if (visible) {
            path_.push_back('/');
            path_.append(name, nameLength);
            const WalkAction action = (*visit_)(WalkEntry{std::string_view(name, nameLength), path_, fd, directory,
                                                          int(depth_) + 1, read ? &info : nullptr});
            path_.resize(frame.pathLength);
            if (action == WalkAction::stop)
                return false;
            if (directory && (action == WalkAction::proceed || action == WalkAction::measure) &&
                (options_->enterPackages || !isPackageName(std::string_view(name, nameLength))))
                childMode |= kVisited;
            if (action == WalkAction::measure || action == WalkAction::measureOnly)
                childMode |= kCounted | kMeasured;
        }
        if (directory && childMode != 0) {
            frame.subfolders.push_back(char(childMode));
            frame.subfolders.append(name, nameLength + 1); // with its NUL
        }
        return true;
    });
}

// Enters the next queued subfolder of the current folder; false when none is
// left. A measured folder that cannot be opened reports 0.
bool DirectoryWalker::enterNextSubfolder() {
    for (;;) {
        Frame &frame = frames_[depth_];
        if (frame.next >= frame.subfolders.size())
            return false;
        const auto mode = static_cast<unsigned char>(frame.subfolders[frame.next]);
        const char *name = frame.subfolders.data() + frame.next + 1;
        const size_t nameLength = std::strlen(name);
        frame.next += nameLength + 2;
        const int child = ::openat(frame.fd, name, kOpenDirFlags);
        path_.push_back('/');
        path_.append(name, nameLength);
        if (child >= 0) {
            ++depth_;
            pushFrame(child, mode);
            return true;
        }
        // Skipped, as a user's own unreadable folder is; said for whoever asks.
        qCDebug(logging::lcScan) << "cannot read" << path_.c_str() << ":" << std::strerror(errno);
        if ((mode & kMeasured) && *measured_)
            (*measured_)(path_, 0);
        path_.resize(frame.pathLength);
    }
}

// The current folder, `fd` and `mode` given, on top of the path (`depth_`
// already points at it).
void DirectoryWalker::pushFrame(int fd, unsigned char mode) {
    if (frames_.size() <= depth_)
        frames_.emplace_back();
    Frame &frame = frames_[depth_];
    frame.subfolders.clear();
    frame.next = 0;
    frame.pathLength = path_.size();
    frame.fd = fd;
    frame.mode = mode;
    frame.bytes = 0;
    if (depth_ - firstOpen_ + 1 > kOpenFolders) {
        // Remember who the outermost open folder is before letting it go, to
        // be sure the way back through ".." leads to it.
        Frame &outer = frames_[firstOpen_];
        struct stat info {};
        const bool known = ::fstat(outer.fd, &info) == 0;
        outer.device = known ? info.st_dev : 0;
        outer.inode = known ? info.st_ino : 0; // inode 0 matches nothing: the walk ends there
        ::close(outer.fd);
        outer.fd = -1;
        ++firstOpen_;
    }
}

// Climbs from the current folder to its parent, handing its count up.
// False when the walk is over: the root is done, or the parent could not be
// found again (the tree moved; what was seen stands).
bool DirectoryWalker::leaveFolder() {
    Frame &frame = frames_[depth_];
    reportSize(frame);
    if (depth_ == 0) {
        ::close(frame.fd);
        frame.fd = -1;
        return false;
    }
    Frame &parent = frames_[depth_ - 1];
    if (parent.mode & kCounted)
        parent.bytes += frame.bytes;
    if (parent.fd < 0) {
        parent.fd = openParent(frame.fd, parent.device, parent.inode);
        firstOpen_ = depth_ - 1;
    }
    ::close(frame.fd);
    frame.fd = -1;
    --depth_;
    if (parent.fd < 0) {
        endEarly();
        return false;
    }
    path_.resize(parent.pathLength);
    return true;
}

void DirectoryWalker::reportSize(const Frame &frame) {
    if ((frame.mode & kMeasured) && *measured_)
        (*measured_)(path_, frame.bytes);
}

// Ends the walk where it stands: the open folders report what was counted,
// innermost first, and close.
void DirectoryWalker::endEarly() {
    for (size_t d = depth_ + 1; d-- > 0;) {
        Frame &frame = frames_[d];
        path_.resize(frame.pathLength);
        reportSize(frame);
        if (d > 0 && (frames_[d - 1].mode & kCounted))
            frames_[d - 1].bytes += frame.bytes;
        if (frame.fd >= 0)
            ::close(frame.fd);
        frame.fd = -1;
    }
}

namespace {
std::int64_t measureOpenFolder(int fd, std::stop_token stop) {
    std::int64_t total = 0;
    DirectoryWalker walker;
    walker.walkOpenDirectory(
        fd, {}, WalkOptions{},
        [&](const WalkEntry &entry) {
            if (!entry.isDirectory) {
                struct stat info {};
                if (::fstatat(entry.parentFd, entry.name.data(), &info, AT_SYMLINK_NOFOLLOW) == 0)
                    total += info.st_size;
            }
            return WalkAction::proceed;
        },
        {}, stop);
    return total;
}
} // namespace

std::int64_t measureTreeAt(int dirFd, const char *name, std::stop_token stop) {
    const int fd = ::openat(dirFd, name, kOpenDirFlags);
    if (fd < 0)
        return 0;
    return measureOpenFolder(fd, stop);
}

std::int64_t measureTree(const std::filesystem::path &path, std::stop_token stop) {
    return measureTreeAt(AT_FDCWD, path.c_str(), stop);
}

} // namespace platform
