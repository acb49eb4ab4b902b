// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DeepTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace fixtures {

namespace {
constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
}

DeepChain::DeepChain(std::filesystem::path root, int levels, std::string link)
    : root_(std::move(root)), levels_(levels), link_(std::move(link)) {
    std::filesystem::create_directories(root_);
    int fd = ::open(root_.c_str(), kDirFlags);
    for (int i = 0; fd >= 0 && i < levels_; ++i) {
        ::mkdirat(fd, link_.c_str(), 0755);
        const int next = ::openat(fd, link_.c_str(), kDirFlags);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        throw std::runtime_error("cannot make a deep chain in " + root_.string());
    ::close(fd);
}

DeepChain::~DeepChain() {
    const int fd = ::open(root_.c_str(), kDirFlags);
    if (fd < 0)
        return;
    removeTreeAt(fd, link_.c_str());
    ::close(fd);
}

int DeepChain::open(int level) const {
    int fd = ::open(root_.c_str(), kDirFlags);
    for (int i = 0; fd >= 0 && i < level; ++i) {
        const int next = ::openat(fd, link_.c_str(), kDirFlags);
        ::close(fd);
        fd = next;
    }
    return fd;
}

void DeepChain::file(int level, const char *name, std::int64_t bytes) const {
    const int dir = open(level);
    const int fd = dir < 0 ? -1 : ::openat(dir, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::ftruncate(fd, bytes) == 0;
    if (fd >= 0)
        ::close(fd);
    if (dir >= 0)
        ::close(dir);
    if (!written)
        throw std::runtime_error(std::string("cannot write ") + name + " in a deep chain");
}

void DeepChain::folder(int level, const char *name) const {
    const int dir = open(level);
    const bool made = dir >= 0 && ::mkdirat(dir, name, 0755) == 0;
    if (dir >= 0)
        ::close(dir);
    if (!made)
        throw std::runtime_error(std::string("cannot make ") + name + " in a deep chain");
}

std::string DeepChain::path(int level) const {
    std::string path = root_.native();
    for (int i = 0; i < level; ++i)
        path += "/" + link_;
    return path;
}

void removeTreeAt(int dirFd, const char *name) {
    const int fd = ::openat(dirFd, name, kDirFlags);
    if (fd < 0) {
        ::unlinkat(dirFd, name, 0);
        return;
    }
    ::fchmod(fd, 0755); // a folder a test locked
    std::vector<std::string> names;
    if (DIR *dir = ::fdopendir(::dup(fd))) {
        while (const dirent *entry = ::readdir(dir)) {
            const std::string entryName = entry->d_name;
            if (entryName != "." && entryName != "..")
                names.push_back(entryName);
        }
        ::closedir(dir);
    }
    for (const auto &entryName : names) {
        struct stat info {};
        if (::fstatat(fd, entryName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode))
            removeTreeAt(fd, entryName.c_str());
        else
            ::unlinkat(fd, entryName.c_str(), 0);
    }
    ::close(fd);
    ::unlinkat(dirFd, name, AT_REMOVEDIR);
}

} // namespace fixtures
