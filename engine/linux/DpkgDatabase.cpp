// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/DpkgDatabase.h"

#include "platform/Deb822.h"
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// The whole of a regular file into `buffer` (kept between calls, so the
// many small lists cost no allocation); false when it cannot be read.
bool readWhole(const std::filesystem::path &path, std::string &buffer) {
    buffer.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    buffer.resize(size_t(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += size_t(got);
    }
    ::close(fd);
    buffer.resize(filled);
    return true;
}

// Calls `line` for every line of `text` that starts with `prefix` and is
// longer. Few lines of a package's list qualify, so the text is searched for
// the prefix rather than walked line by line.
template <class Visit> void forEachLineUnder(std::string_view text, std::string_view prefix, Visit line) {
    const std::string needle = "\n" + std::string(prefix);
    size_t at = text.starts_with(prefix) ? 0 : std::string_view::npos;
    auto next = [&](size_t from) -> size_t {
        if (from >= text.size())
            return std::string_view::npos;
        const void *found = ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
        return found ? size_t(static_cast<const char *>(found) - text.data()) + 1 : std::string_view::npos;
    };
    if (at == std::string_view::npos)
        at = next(0);
    while (at != std::string_view::npos) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        if (end - at > prefix.size())
            line(text.substr(at, end - at));
        at = next(end);
    }
}

} // namespace

std::string withoutEpoch(std::string_view version) {
    const size_t colon = version.find(':');
    if (colon != std::string_view::npos && colon > 0 &&
        version.substr(0, colon).find_first_not_of("0123456789") == std::string_view::npos)
        version.remove_prefix(colon + 1);
    return std::string(version);
}

DpkgDatabase readDpkgDatabase(const std::filesystem::path &admin, std::string_view prefix) {
    DpkgDatabase database;
    const auto info = admin / "info";
    const auto names = platform::listDirectory(info);
    if (!names)
        return database;
    std::string buffer;
    for (const std::string &name : *names) {
        if (!name.ends_with(".list"))
            continue;
        // "libfoo:amd64.list": the architecture is no part of the package name.
        std::string package = name.substr(0, name.size() - 5);
        if (const size_t colon = package.find(':'); colon != std::string::npos)
            package.resize(colon);
        if (!readWhole(info / name, buffer))
            continue;
        forEachLineUnder(buffer, prefix,
                         [&](std::string_view line) { database.packageOfPath.emplace(std::string(line), package); });
    }
    std::unordered_map<std::string, bool> wanted;
    for (const auto &[path, package] : database.packageOfPath)
        wanted[package] = true;

    const auto status = platform::Deb822Reader::readFile(admin / "status");
    if (!status)
        return database;
    platform::Deb822Reader reader(std::string_view(status->constData(), size_t(status->size())));
    platform::Deb822Stanza stanza;
    while (reader.next(stanza)) {
        const auto package = stanza.value("Package");
        const auto version = stanza.value("Version");
        // "install ok installed": the last word is the package's state.
        const auto state = stanza.value("Status");
        if (package && version && state && !package->empty() && !version->empty() && state->ends_with(" installed") &&
            wanted.contains(std::string(*package)))
            database.versionOf[std::string(*package)] = withoutEpoch(*version);
    }
    return database;
}

DpkgStatus readDpkgStatus(const std::filesystem::path &admin) {
    DpkgStatus status;
    const auto text = platform::Deb822Reader::readFile(admin / "status");
    if (!text)
        return status;
    platform::Deb822Reader reader(std::string_view(text->constData(), size_t(text->size())));
    platform::Deb822Stanza stanza;
    while (reader.next(stanza)) {
        const auto package = stanza.value("Package");
        // "deinstall ok config-files": the last word is the package's state.
        const auto state = stanza.value("Status");
        if (!package || package->empty() || !state)
            continue;
        if (state->ends_with(" config-files"))
            status.configOnly.emplace(*package);
        else if (state->ends_with(" installed"))
            status.installed.emplace(*package);
    }
    return status;
}

} // namespace engine
