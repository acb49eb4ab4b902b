#include "engine/linux/DpkgDatabase.h"

#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace engine {

namespace {

// Calls `line` for every line of the file, read through one mapping.
template <class Visit>
void forEachLine(const std::filesystem::path &path, Visit line) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) {
        ::close(fd);
        return;
    }
    void *data = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED)
        return;
    const std::string_view text(static_cast<const char *>(data), size_t(info.st_size));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        line(text.substr(start, end - start));
        start = end + 1;
    }
    ::munmap(data, size_t(info.st_size));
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
    for (const std::string &name : *names) {
        if (!name.ends_with(".list"))
            continue;
        // "libfoo:amd64.list": the architecture is no part of the package name.
        std::string package = name.substr(0, name.size() - 5);
        if (const size_t colon = package.find(':'); colon != std::string::npos)
            package.resize(colon);
        forEachLine(info / name, [&](std::string_view line) {
            if (line.size() > prefix.size() && line.starts_with(prefix))
                database.packageOfPath.emplace(std::string(line), package);
        });
    }
    std::unordered_map<std::string, bool> wanted;
    for (const auto &[path, package] : database.packageOfPath)
        wanted[package] = true;

    std::string package, version;
    bool installed = false;
    auto finish = [&] {
        if (installed && !package.empty() && !version.empty() && wanted.contains(package))
            database.versionOf[package] = withoutEpoch(version);
        package.clear();
        version.clear();
        installed = false;
    };
    forEachLine(admin / "status", [&](std::string_view line) {
        if (line.empty()) {
            finish();
        } else if (line.starts_with("Package: ")) {
            package = std::string(line.substr(9));
        } else if (line.starts_with("Version: ")) {
            version = std::string(line.substr(9));
        } else if (line.starts_with("Status: ")) {
            installed = line.ends_with(" installed") && !line.ends_with(" not-installed") &&
                        !line.ends_with(" config-files");
        }
    });
    finish();
    return database;
}

} // namespace engine
