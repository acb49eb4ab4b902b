#include "engine/linux/DesktopEntries.h"

#include "platform/FileSystem.h"

#include <map>

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr int kMaxDepth = 8;

// Collects (id, path) pairs below one applications/ folder. Linked files are
// read through (Flatpak's exports are links); linked folders are not entered.
void collect(const fs::path &folder, const std::string &idPrefix, int depth,
             std::vector<std::pair<std::string, fs::path>> &out) {
    const auto names = platform::listDirectory(folder);
    if (!names)
        return;
    for (const std::string &name : *names) {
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
            out.emplace_back(idPrefix + name, path);
    }
}

} // namespace

std::string desktopIdStem(const std::string &id) {
    return id.ends_with(".desktop") ? id.substr(0, id.size() - 8) : id;
}

DesktopEntrySet readDesktopEntries(const platform::XdgEnvironment &xdg) {
    DesktopEntrySet set;
    std::map<std::string, size_t> winnerOf; // id -> index in set.entries, or npos when hidden
    const auto order = xdg.dataSearchOrder();
    for (size_t dirIndex = 0; dirIndex < order.size(); ++dirIndex) {
        std::vector<std::pair<std::string, fs::path>> found;
        collect(order[dirIndex] / "applications", std::string(), 0, found);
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
            auto file = platform::KeyFile::read(path);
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
