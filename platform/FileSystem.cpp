// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {
// Turns Linux file calls into plain values and puts the string rules for paths beside them.
// Attribute reads go through one statx call relative to a directory descriptor, and its raw answer
// becomes a FileAttributes in a second step, so a caller can stop at the raw form. Failures come
// back as an empty optional, false or an errno value, not as exceptions raised here. The path
// helpers look only at bytes: they touch no disk, and those comparing whole components rely on
// trailing slashes having been removed first.
QDateTime fromTimestamp(const struct statx_timestamp &t) {
    // Seconds are widened before the multiplication, and nanoseconds are cut to whole
    // milliseconds. Times before 1970 work too, since the nanosecond part counts forward: -1 s and
    // 500000000 ns give -1000 + 500 = -500 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, Qt::UTC);
}

FileType typeOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return FileType::regular;
    if (S_ISDIR(mode))
        return FileType::directory;
    if (S_ISLNK(mode))
        return FileType::symlink;
    return FileType::other;
}
} // namespace

bool readStatxAt(int dirFd, const char *name, struct statx &info) {
    // AT_NO_AUTOMOUNT keeps a mere look at an entry from mounting a volume there. A relative name
    // is resolved against dirFd; an absolute one ignores it.
    return statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                 STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_ATIME, &info) == 0;
}

FileAttributes attributesOf(const struct statx &info) {
    FileAttributes attributes;
    attributes.type = typeOfMode(info.stx_mode);
    attributes.size = static_cast<std::int64_t>(info.stx_size);
    // The mask tells which fields the file system filled in. Without these checks a volume that
    // keeps no birth time would report a date in 1970 instead of no date.
    if (info.stx_mask & STATX_MTIME)
        attributes.modified = fromTimestamp(info.stx_mtime);
    if (info.stx_mask & STATX_BTIME)
        attributes.created = fromTimestamp(info.stx_btime);
    if (info.stx_mask & STATX_ATIME)
        attributes.accessed = fromTimestamp(info.stx_atime);
    return attributes;
}

std::optional<FileAttributes> readAttributesAt(int dirFd, const char *name) {
    struct statx info {};
    if (!readStatxAt(dirFd, name, info))
        return std::nullopt;
    return attributesOf(info);
}

std::optional<FileAttributes> readAttributes(const std::filesystem::path &path) {
    // AT_FDCWD makes a relative path start at the current folder, as it would in an ordinary call.
    return readAttributesAt(AT_FDCWD, path.c_str());
}

bool entryExists(const std::filesystem::path &path) {
    struct stat info {};
    // lstat looks at the link itself, so a link with a missing target still counts; isDirectory
    // below uses stat because there the target is what matters.
    return ::lstat(path.c_str(), &info) == 0;
}

bool isDirectory(const std::filesystem::path &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<std::string>> listDirectory(const std::filesystem::path &path, int *error) {
    DIR *dir = ::opendir(path.c_str());
    if (!dir) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (true) {
        // readdir tells its end from a failure only through errno.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const char *name = entry->d_name;
        // Drops exactly "." and "..". Names such as ".a" or "..." fail one of the tests and are
        // kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        names.emplace_back(name);
    }
    // Saved before closedir, which may change errno itself. It is 0 here when the listing simply
    // came to its end.
    const int failure = errno;
    ::closedir(dir);
    if (failure != 0) {
        // A listing that broke off half-way is not the folder's content.
        if (error)
            *error = failure;
        return std::nullopt;
    }
    return names;
}

std::optional<QByteArray> readFileBytes(const std::filesystem::path &path, std::int64_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    struct statfs volume {};
    // /proc and /sys files call themselves regular and empty, yet some block or never end.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes || ::fstatfs(fd, &volume) != 0 ||
        volume.f_type == PROC_SUPER_MAGIC || volume.f_type == SYSFS_MAGIC) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    // A read may return fewer bytes than asked, so the loop goes on from `done`. The size was
    // fixed by fstat: bytes appended later are left out, and a file that shrinks ends the loop
    // with a read of 0, after which truncate drops the unused tail.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    bytes.truncate(done);
    return bytes;
}

bool writeFileBytes(const std::filesystem::path &path, const QByteArray &bytes, QString *error) {
    // QSaveFile makes its temporary exclusively, keeps an existing target's
    // permissions and replaces the target only once everything is written.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path.native())));
    // The order matters: commit runs only after a full write, and it is the step that puts the new
    // content in place. If an earlier step fails, the temporary is discarded with `file`.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

bool isPathInside(std::string_view path, std::string_view folder) {
    // The root needs its own case because it already ends in a slash: the general test would look
    // for a second one at path[1] and refuse "/a".
    if (folder == "/")
        return path.size() > 1 && path.front() == '/';
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

bool hasAncestorIn(std::string_view path, const std::unordered_set<std::string_view> &paths) {
    if (path.size() > 1 && path.front() == '/' && paths.contains("/"))
        return true;
    // Tries each shorter prefix that ends before a slash: /a/b/c asks for /a, then /a/b, and never
    // for the path itself. The search starts at 1 to step over the root slash, and the cost
    // follows the path's depth, not the size of the set.
    for (auto slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        if (paths.contains(path.substr(0, slash)))
            return true;
    }
    return false;
}

bool isAbsolutePath(const std::filesystem::path &path) {
    return !path.native().empty() && path.native().front() == '/';
}

int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += std::size_t(n);
    }
    return 0;
}

std::string_view lastPathComponent(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string withoutTrailingSlashes(std::string path) {
    // The size test keeps the last slash, so "///" becomes "/" and an empty string stays empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string_view pathExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    // "a.tar.gz" gives "gz", while ".profile" (dot at 0) and "a." (nothing after the dot) give
    // nothing.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
        return {};
    return name.substr(dot + 1);
}

std::string_view deletingPathExtension(std::string_view name) {
    const auto extension = pathExtension(name);
    if (extension.empty())
        return name;
    // The extra 1 is the dot: "a.tar.gz" has 8 bytes, less 2 and 1 leaves "a.tar". Names without
    // an extension returned whole above, so "a." keeps its dot.
    return name.substr(0, name.size() - extension.size() - 1);
}

} // namespace platform
