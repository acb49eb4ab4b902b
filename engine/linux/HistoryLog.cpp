// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/HistoryLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace engine {

namespace {

constexpr off_t kMaxLogBytes = 64 * 1024 * 1024;

// The newest kMaxLogBytes of a regular file, from a line's start.
std::optional<std::string> readNewest(const std::filesystem::path &path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const off_t start = info.st_size > kMaxLogBytes ? info.st_size - kMaxLogBytes : 0;
    std::string text(size_t(info.st_size - start), '\0');
    size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = ::pread(fd, text.data() + filled, text.size() - filled, start + off_t(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += size_t(got);
    }
    ::close(fd);
    text.resize(filled);
    // A cut log starts mid-line: that line is not read.
    if (start > 0)
        text.erase(0, text.find('\n') == std::string::npos ? text.size() : text.find('\n') + 1);
    return text;
}

} // namespace

void foldHistoryLog(const std::filesystem::path &log,
                    std::optional<platform::PackageEvent> (*lineEvent)(std::string_view),
                    std::map<std::string, PackageRemoval> &removed) {
    const auto text = readNewest(log);
    if (!text)
        return;
    const std::string_view all(*text);
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find('\n', at);
        if (end == std::string_view::npos)
            end = all.size();
        const auto event = lineEvent(all.substr(at, end - at));
        at = end + 1;
        if (!event)
            continue;
        if (event->action == platform::PackageEvent::Action::installed) {
            removed.erase(event->name);
            continue;
        }
        auto &removal = removed[event->name];
        removal.name = event->name;
        if (!removal.date.isValid() || event->date >= removal.date)
            removal.date = event->date;
    }
}

} // namespace engine
