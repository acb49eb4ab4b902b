// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TreeWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixtures {

int TreeWriter::folder(int parent, const std::string &name) {
    if (::mkdirat(parent, name.c_str(), 0755) == 0)
        ++stats.folders;
    return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::size_t TreeWriter::sparseFile(int parent, const std::string &name, std::int64_t bytes) {
    // Exclusive: a real file already there is never overwritten.
    const int fd = ::openat(parent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return 1;
    if (bytes > 0 && ::ftruncate(fd, bytes) != 0)
        bytes = 0;
    ::close(fd);
    ++stats.files;
    stats.bytes += bytes;
    return 1;
}

} // namespace fixtures
