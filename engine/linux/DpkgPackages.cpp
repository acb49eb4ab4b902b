// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/DpkgPackages.h"

#include "engine/linux/DpkgDatabase.h"
#include "engine/linux/PackageProtection.h"
#include "platform/FileSystem.h"

#include <zlib.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr size_t kMaxLog = 64 * 1024 * 1024;

// A whole log; zlib reads plain files as they are and .gz files inflated.
std::optional<std::string> readLog(const fs::path &path) {
    gzFile file = ::gzopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string text;
    char buffer[64 * 1024];
    int got = 0;
    while ((got = ::gzread(file, buffer, sizeof buffer)) > 0 && text.size() < kMaxLog)
        text.append(buffer, size_t(got));
    ::gzclose(file);
    if (got < 0)
        return std::nullopt;
    return text;
}

std::string withoutArchitecture(std::string_view name) {
    return std::string(name.substr(0, name.find(':')));
}

template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// "galculator:amd64 (2.1.4-1.1), featherpad:amd64 (1.3.5-1)"
std::vector<std::string> packagesOfLine(std::string_view list) {
    std::vector<std::string> names;
    size_t at = 0;
    while (at < list.size()) {
        while (at < list.size() && (list[at] == ' ' || list[at] == ','))
            ++at;
        const size_t open = list.find(" (", at);
        const size_t end = open == std::string_view::npos ? list.size() : open;
        if (end > at)
            names.push_back(withoutArchitecture(list.substr(at, end - at)));
        if (open == std::string_view::npos)
            break;
        const size_t close = list.find(')', open);
        if (close == std::string_view::npos)
            break;
        at = close + 1;
    }
    return names;
}

} // namespace

bool DpkgPackages::existsAt(const platform::SystemRoots &roots) {
    return platform::entryExists(roots.dpkgAdmin / "status");
}

PackageOwners DpkgPackages::ownersBelow(const std::vector<std::string> &prefixes) const {
    PackageOwners all;
    for (const auto &prefix : prefixes) {
        auto some = readDpkgDatabase(roots_.dpkgAdmin, prefix);
        all.packageOfPath.merge(some.packageOfPath);
        all.versionOf.merge(some.versionOf);
    }
    return all;
}

std::set<std::string> DpkgPackages::installed() const {
    return readDpkgStatus(roots_.dpkgAdmin).installed;
}

std::vector<PackageRemoval> DpkgPackages::removals() const {
    std::map<std::string, PackageRemoval> removed;
    for (const auto &name : readDpkgStatus(roots_.dpkgAdmin).configOnly)
        removed[name].name = name;
    if (const auto names = platform::listDirectory(roots_.aptLogs)) {
        for (const auto &fileName : *names) {
            if (!fileName.starts_with("history.log"))
                continue;
            const auto text = readLog(roots_.aptLogs / fileName);
            if (!text)
                continue;
            QDate date;
            forEachLine(*text, [&](std::string_view line) {
                if (line.starts_with("Start-Date: ")) {
                    // "Start-Date: 2026-12-10  10:00:01"
                    date = line.size() >= 22 ? QDate::fromString(QString::fromLatin1(line.data() + 12, 10), Qt::ISODate)
                                             : QDate();
                    return;
                }
                const bool purge = line.starts_with("Purge: ");
                if (!purge && !line.starts_with("Remove: "))
                    return;
                for (auto &name : packagesOfLine(line.substr(line.find(' ') + 1))) {
                    auto &package = removed[name];
                    package.name = name;
                    if (!package.date.isValid() || (date.isValid() && date >= package.date)) {
                        package.date = date;
                        package.purged = purge;
                    }
                }
            });
        }
    }
    std::vector<PackageRemoval> out;
    for (auto &[name, package] : removed)
        out.push_back(std::move(package));
    return out;
}

std::vector<std::string> DpkgPackages::remainingFiles(const std::string &package) const {
    std::vector<std::string> files;
    const fs::path info = roots_.dpkgAdmin / "info";
    const auto names = platform::listDirectory(info);
    if (!names)
        return files;
    for (const auto &name : *names) {
        if (!name.ends_with(".list") || withoutArchitecture(name.substr(0, name.size() - 5)) != package)
            continue;
        const auto text = platform::readFileBytes(info / name, kMaxLog);
        if (!text)
            continue;
        forEachLine(std::string_view(text->constData(), size_t(text->size())),
                    [&](std::string_view line) { files.emplace_back(line); });
    }
    return files;
}

std::optional<QString> DpkgPackages::protection(const std::string &package) const {
    return packageProtection(roots_.dpkgAdmin, package);
}

QString DpkgPackages::reinstallCommand(const QString &package) const {
    return QStringLiteral("sudo apt install %1").arg(package);
}

} // namespace engine
