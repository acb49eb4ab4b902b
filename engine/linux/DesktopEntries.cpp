// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/DesktopEntries.h"

#include "platform/FileSystem.h"
#include "platform/Logging.h"

#include <QDebug>
#include <QFile>

#include <unordered_map>

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr int kMaxDepth = 8;
// Anyone can drop entries into a data folder; a system holds a few hundred.
// Beyond these the rest of the folder is left out, with a note.
constexpr std::size_t kMaxEntriesPerFolder = 20000;
constexpr std::int64_t kMaxBytesPerFolder = 64 * 1024 * 1024;
constexpr std::int64_t kMaxEntryBytes = 1024 * 1024;

// Collects (id, path) pairs below one applications/ folder. Linked files are
// read through (Flatpak's exports are links); linked folders are not entered.
void collect(const fs::path &folder, const std::string &idPrefix, int depth,
             std::vector<std::pair<std::string, fs::path>> &out) {
    const auto names = platform::listDirectory(folder);
    if (!names)
        return;
    for (const std::string &name : *names) {
        if (out.size() > kMaxEntriesPerFolder)
            return;
        const fs::path path = folder / name;
        const auto attributes = platform::readAttributes(path);
        if (!attributes)
            continue;
        if (attributes->type == platform::FileType::directory) {
            if (depth < kMaxDepth && !name.starts_with('.'))
                collect(path, idPrefix + name + "-", depth + 1, out);
            continue;
        }
        if (name.size() > 8 && name.ends_with(".desktop"))
            out.emplace_back(idPrefix + name, path); // one past the bound tells that there were more
    }
}

} // namespace

std::string desktopIdStem(const std::string &id) {
    return id.ends_with(".desktop") ? id.substr(0, id.size() - 8) : id;
}

DesktopEntrySet readDesktopEntries(const platform::XdgEnvironment &xdg) {
    DesktopEntrySet set;
    std::unordered_map<std::string, size_t> winnerOf; // id -> index in set.entries, or npos when hidden
    const auto order = xdg.dataSearchOrder();
    for (size_t dirIndex = 0; dirIndex < order.size(); ++dirIndex) {
        std::vector<std::pair<std::string, fs::path>> found;
        const fs::path applications = order[dirIndex] / "applications";
        collect(applications, std::string(), 0, found);
        if (found.size() > kMaxEntriesPerFolder) {
            found.resize(kMaxEntriesPerFolder);
            qCWarning(logging::lcLinux).noquote()
                << QStringLiteral("%1 holds more than %2 desktop entries; the rest are left out.")
                       .arg(QFile::decodeName(QByteArray::fromStdString(applications.native())))
                       .arg(kMaxEntriesPerFolder);
        }
        std::int64_t bytesRead = 0;
        for (auto &[id, path] : found) {
            set.allIds.insert(desktopIdStem(id));
            if (const auto known = winnerOf.find(id); known != winnerOf.end()) {
                if (dirIndex > 0 && known->second != std::string::npos) {
                    auto &winner = set.entries[known->second];
                    if (winner.inUserFolder && winner.systemTwin.empty())
                        winner.systemTwin = path;
                }
                continue;
            }
            const auto bytes = platform::readFileBytes(path, kMaxEntryBytes);
            if (!bytes)
                continue;
            bytesRead += bytes->size();
            if (bytesRead > kMaxBytesPerFolder) {
                qCWarning(logging::lcLinux).noquote()
                    << QStringLiteral("The desktop entries in %1 hold more than %2 MiB; the rest are left out.")
                           .arg(QFile::decodeName(QByteArray::fromStdString(applications.native())))
                           .arg(kMaxBytesPerFolder / (1024 * 1024));
                break;
            }
            auto file = platform::KeyFile::parse(*bytes);
            if (!file || file->firstGroup() != kDesktopEntryGroup)
                continue;
            if (file->boolean(kDesktopEntryGroup, "Hidden").value_or(false)) {
                winnerOf[id] = std::string::npos;
                set.hiddenIds.insert(desktopIdStem(id));
                continue;
            }
            winnerOf[id] = set.entries.size();
            set.entries.push_back({id, path, dirIndex == 0, {}, std::move(*file)});
        }
    }
    return set;
}

} // namespace engine
