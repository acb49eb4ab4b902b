// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/RemovedPackages.h"

#include "engine/linux/DpkgDatabase.h"
#include "engine/linux/IdentityKeys.h"
#include "platform/FileSystem.h"

#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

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

// The keys a package's remaining file list gives, if dpkg still has one.
void addListedKeys(const fs::path &info, const std::string &package, std::vector<std::string> &keys) {
    const auto names = platform::listDirectory(info);
    if (!names)
        return;
    for (const auto &name : *names) {
        if (!name.ends_with(".list") || withoutArchitecture(name.substr(0, name.size() - 5)) != package)
            continue;
        const auto text = platform::readFileBytes(info / name, kMaxLog);
        if (!text)
            continue;
        forEachLine(std::string_view(text->constData(), size_t(text->size())), [&](std::string_view line) {
            const size_t slash = line.rfind('/');
            if (slash == std::string_view::npos)
                return;
            const std::string_view folder = line.substr(0, slash + 1), leaf = line.substr(slash + 1);
            if (folder == "/usr/share/applications/" && leaf.ends_with(".desktop"))
                keys.emplace_back(leaf.substr(0, leaf.size() - 8));
            else if (folder == "/usr/bin/" || folder == "/usr/games/" || folder == "/bin/")
                keys.emplace_back(leaf);
        });
    }
}

} // namespace

std::vector<RemovedPackage> readRemovedPackages(const LinuxRoots &roots) {
    return readRemovedPackages(roots, StillInstalled(roots));
}

std::vector<RemovedPackage> readRemovedPackages(const LinuxRoots &roots, const StillInstalled &still) {
    const auto &system = roots.system;
    const DpkgStatus status = readDpkgStatus(system.dpkgAdmin);
    std::map<std::string, RemovedPackage> removed;
    for (const auto &name : status.configOnly)
        removed[name].name = name;

    if (const auto names = platform::listDirectory(system.aptLogs)) {
        for (const auto &fileName : *names) {
            if (!fileName.starts_with("history.log"))
                continue;
            const auto text = readLog(system.aptLogs / fileName);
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

    std::vector<RemovedPackage> packages;
    for (auto &[name, package] : removed) {
        if (status.installed.contains(name))
            continue;
        std::vector<std::string> raw{name};
        addListedKeys(system.dpkgAdmin / "info", name, raw);
        for (const auto &text : raw) {
            const auto key = normalizedKey(text);
            if (!key || key->size() < 2 || still.key(*key) || still.program(text) ||
                std::find(package.keys.begin(), package.keys.end(), *key) != package.keys.end())
                continue;
            package.keys.push_back(*key);
        }
        if (!package.keys.empty())
            packages.push_back(std::move(package));
    }
    return packages;
}

QStringList removedPackageNotes(const GroupedResults &results, const std::vector<RemovedPackage> &packages,
                                const fs::path &home) {
    std::vector<const RemovedPackage *> named;
    for (const auto &[category, items] : results) {
        for (const auto &item : items) {
            if (item.match != MatchReason::removedPackage)
                continue;
            const fs::path path(item.path);
            std::string leaf = path.filename().native();
            if (path.parent_path() == home && leaf.starts_with('.'))
                leaf.erase(0, 1);
            const auto key = normalizedKey(leaf);
            if (!key)
                continue;
            for (const auto &package : packages) {
                const bool owns = std::any_of(package.keys.begin(), package.keys.end(),
                                              [&](const std::string &k) { return entryMatchesKey(*key, k); });
                if (owns && std::find(named.begin(), named.end(), &package) == named.end())
                    named.push_back(&package);
            }
        }
    }
    if (named.empty())
        return {};
    QStringList parts;
    for (const auto *package : named) {
        const QString name = QString::fromStdString(package->name);
        if (!package->date.isValid())
            parts.append(QStringLiteral("%1 (removed; dpkg keeps its configuration)").arg(name));
        else
            parts.append(QStringLiteral("%1 (%2 on %3)")
                             .arg(name, package->purged ? QStringLiteral("purged") : QStringLiteral("removed"),
                                  package->date.toString(Qt::ISODate)));
    }
    return {QStringLiteral("Files named after packages removed from this system: %1.")
                .arg(parts.join(QStringLiteral(", ")))};
}

} // namespace engine
