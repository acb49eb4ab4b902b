#include "platform/DirectoryWalker.h"

#include "platform/PackageExtensions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {
constexpr size_t kDirentBufferSize = 64 * 1024;
constexpr int kOpenDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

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
template <class F>
bool forEachEntry(int fd, std::vector<char> &buffer, F &&onEntry) {
    if (buffer.size() < kDirentBufferSize)
        buffer.resize(kDirentBufferSize);
    for (;;) {
        const long count = ::syscall(SYS_getdents64, fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0;
        for (long offset = 0; offset < count;) {
            const auto *entry = reinterpret_cast<const linux_dirent64 *>(buffer.data() + offset);
            offset += entry->d_reclen;
            if (isDotOrDotDot(entry->d_name))
                continue;
            if (!onEntry(entry->d_name, entry->d_type))
                return true;
        }
    }
}

// The directory type of an entry; asks the file system only where the
// directory entry leaves it unknown.
bool entryIsDirectory(int dirFd, const char *name, unsigned char type) {
    if (type != DT_UNKNOWN)
        return type == DT_DIR;
    struct stat info {};
    return ::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Moves from the directory `fd` to its parent, checking that the parent is
// the folder we came from (it may have been moved meanwhile).
int openParent(int fd, dev_t device, ino_t inode) {
    const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    // The root itself may be reached through a link; nothing below it is.
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    return walkOpenDirectory(fd, root.native(), options, visit, stop);
}

bool DirectoryWalker::walkOpenDirectory(int fd, std::string_view rootPath, const WalkOptions &options,
                                        const Visitor &visit, std::stop_token stop) {
    struct stat rootInfo {};
    if (::fstat(fd, &rootInfo) != 0) {
        ::close(fd);
        return false;
    }

    path_.assign(rootPath);
    while (path_.size() > 1 && path_.back() == '/')
        path_.pop_back();
    frames_.clear();
    size_t depth = 0;
    auto pushFrame = [&](dev_t device, ino_t inode) {
        if (frames_.size() <= depth)
            frames_.emplace_back();
        Frame &frame = frames_[depth];
        frame.subfolders.clear();
        frame.next = 0;
        frame.pathLength = path_.size();
        frame.device = device;
        frame.inode = inode;
    };
    pushFrame(rootInfo.st_dev, rootInfo.st_ino);

    bool stopped = false;
    for (;;) {
        // List the current folder: visit each entry, remember its subfolders.
        Frame *frame = &frames_[depth];
        forEachEntry(fd, buffer_, [&](const char *name, unsigned char type) {
            if (stop.stop_requested()) {
                stopped = true;
                return false;
            }
            if (options.skipHidden && name[0] == '.')
                return true;
            const bool directory = entryIsDirectory(fd, name, type);
            const size_t nameLength = std::strlen(name);
            path_.push_back('/');
            path_.append(name, nameLength);
            const WalkAction action =
                visit(WalkEntry{std::string_view(name, nameLength), path_, fd, directory, int(depth) + 1});
            path_.resize(frame->pathLength);
            if (action == WalkAction::stop) {
                stopped = true;
                return false;
            }
            if (directory && action == WalkAction::proceed &&
                (options.enterPackages || !isPackageName(std::string_view(name, nameLength)))) {
                frame->subfolders.append(name, nameLength);
                frame->subfolders.push_back('\0');
            }
            return true;
        });

        // Enter the next waiting subfolder, climbing up as folders finish.
        for (;;) {
            if (stopped) {
                ::close(fd);
                return true;
            }
            frame = &frames_[depth];
            if (frame->next < frame->subfolders.size()) {
                const char *name = frame->subfolders.data() + frame->next;
                const size_t nameLength = std::strlen(name);
                frame->next += nameLength + 1;
                const int child = ::openat(fd, name, kOpenDirFlags);
                if (child < 0)
                    continue;
                struct stat childInfo {};
                if (::fstat(child, &childInfo) != 0) {
                    ::close(child);
                    continue;
                }
                ::close(fd);
                fd = child;
                path_.push_back('/');
                path_.append(name, nameLength);
                ++depth;
                pushFrame(childInfo.st_dev, childInfo.st_ino);
                break;
            }
            if (depth == 0) {
                ::close(fd);
                return true;
            }
            --depth;
            const int parent = openParent(fd, frames_[depth].device, frames_[depth].inode);
            ::close(fd);
            if (parent < 0)
                return true; // the tree changed under us; what was seen stands
            fd = parent;
            path_.resize(frames_[depth].pathLength);
            if (stop.stop_requested())
                stopped = true;
        }
    }
}

namespace {
std::int64_t measureOpenFolder(int fd, std::stop_token stop) {
    std::int64_t total = 0;
    DirectoryWalker walker;
    walker.walkOpenDirectory(fd, {}, WalkOptions{}, [&](const WalkEntry &entry) {
        if (!entry.isDirectory) {
            struct stat info {};
            if (::fstatat(entry.parentFd, entry.name.data(), &info, AT_SYMLINK_NOFOLLOW) == 0)
                total += info.st_size;
        }
        return WalkAction::proceed;
    }, stop);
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
