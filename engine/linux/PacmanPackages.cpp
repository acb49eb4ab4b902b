// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/PacmanPackages.h"

#include "engine/linux/DpkgDatabase.h"
#include "engine/linux/HistoryLog.h"
#include "platform/FileSystem.h"
#include "platform/PacmanSections.h"

#include <fnmatch.h>

#include <map>

namespace engine {

namespace {
namespace fs = std::filesystem;

// More packages than any system has: the rest are not read.
constexpr size_t kMaxPackages = 1 << 20;
constexpr std::int64_t kMaxDescBytes = 1024 * 1024;
constexpr std::int64_t kMaxConfigBytes = 1024 * 1024;
constexpr size_t kMaxHoldPatterns = 1024;

fs::path localDatabase(const platform::SystemRoots &roots) {
    return roots.pacmanDatabase / "local";
}

std::string_view view(const QByteArray &bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

struct Desc {
    std::string name;
    std::string version; // epoch left out
};

std::optional<Desc> readDesc(const fs::path &entry) {
    const auto text = platform::readFileBytes(entry / "desc", kMaxDescBytes);
    if (!text)
        return std::nullopt;
    Desc desc{std::string(platform::PacmanSections::first(view(*text), "NAME")),
              withoutEpoch(platform::PacmanSections::first(view(*text), "VERSION"))};
    if (desc.name.empty())
        return std::nullopt;
    return desc;
}

// Calls visit(entry folder) for each package of the local database.
template <class Visit> void forEachEntry(const platform::SystemRoots &roots, Visit visit) {
    const fs::path local = localDatabase(roots);
    auto names = platform::listDirectory(local);
    if (!names)
        return;
    if (names->size() > kMaxPackages)
        names->resize(kMaxPackages);
    for (const auto &name : *names) {
        if (name.starts_with('.') || name == "ALPM_DB_VERSION")
            continue;
        visit(local / name);
    }
}

// HoldPkg's patterns from pacman.conf's [options] (each HoldPkg line adds).
std::vector<std::string> holdPatterns(const fs::path &config) {
    std::vector<std::string> patterns;
    const auto text = platform::readFileBytes(config, kMaxConfigBytes);
    if (!text)
        return patterns;
    bool options = false;
    for (const QByteArray &raw : text->split('\n')) {
        const qsizetype hash = raw.indexOf('#');
        const QByteArray line = (hash < 0 ? raw : raw.left(hash)).trimmed();
        if (line.startsWith('[')) {
            options = line == "[options]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!options || equals < 0 || line.left(equals).trimmed() != "HoldPkg")
            continue;
        for (const QByteArray &word : line.mid(equals + 1).simplified().split(' ')) {
            // fnmatch backtracks: a pattern longer than any package name is no pattern.
            if (!word.isEmpty() && word.size() <= 256 && patterns.size() < kMaxHoldPatterns)
                patterns.push_back(word.toStdString());
        }
    }
    return patterns;
}

} // namespace

bool PacmanPackages::existsAt(const platform::SystemRoots &roots) {
    return platform::isDirectory(localDatabase(roots));
}

PackageOwners PacmanPackages::ownersBelow(const std::vector<std::string> &prefixes) const {
    PackageOwners owners;
    forEachEntry(roots_, [&](const fs::path &entry) {
        const auto text = platform::readFileBytes(entry / "files", platform::PacmanSections::maxFileBytes);
        if (!text)
            return;
        std::vector<std::string> owned;
        platform::PacmanSections reader(view(*text));
        platform::PacmanSection section;
        while (reader.next(section)) {
            if (section.name != "FILES")
                continue;
            // "usr/bin/vim": relative to the root; a folder ends in "/".
            for (const std::string_view relative : section.values) {
                if (relative.empty() || relative.front() == '/' || relative.ends_with('/'))
                    continue;
                const std::string path = "/" + std::string(relative);
                if (std::any_of(prefixes.begin(), prefixes.end(),
                                [&](const std::string &prefix) { return path.starts_with(prefix); }))
                    owned.push_back(path);
            }
        }
        if (owned.empty())
            return;
        const auto desc = readDesc(entry);
        if (!desc)
            return;
        for (auto &path : owned)
            owners.packageOfPath.emplace(std::move(path), desc->name);
        owners.versionOf.emplace(desc->name, desc->version);
    });
    return owners;
}

std::set<std::string> PacmanPackages::installed() const {
    std::set<std::string> names;
    forEachEntry(roots_, [&](const fs::path &entry) {
        if (const auto desc = readDesc(entry))
            names.insert(desc->name);
    });
    return names;
}

std::vector<PackageRemoval> PacmanPackages::removals() const {
    std::map<std::string, PackageRemoval> removed;
    foldHistoryLog(roots_.pacmanLog, platform::pacmanLogEvent, removed);
    std::vector<PackageRemoval> out;
    for (auto &[name, removal] : removed)
        out.push_back(std::move(removal));
    return out;
}

std::optional<QString> PacmanPackages::protection(const std::string &package) const {
    for (const auto &pattern : holdPatterns(roots_.pacmanConfig)) {
        if (::fnmatch(pattern.c_str(), package.c_str(), 0) == 0)
            //: Why Brushwick will not remove a package: %1 is the package; HoldPkg is pacman's setting
            return tr("%1 is held by pacman (HoldPkg in /etc/pacman.conf)").arg(QString::fromStdString(package));
    }
    return runningSystemNeeds(*this, roots_, package);
}

QString PacmanPackages::reinstallCommand(const QString &package) const {
    return QStringLiteral("sudo pacman -S %1").arg(package);
}

} // namespace engine
