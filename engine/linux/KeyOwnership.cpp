// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/KeyOwnership.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view kSuffixes[] = {".conf", ".ini", ".json", ".xml",     ".cfg",    ".toml",
                                          ".yaml", ".db",  ".log",  ".desktop", "staterc", "rc"};
} // namespace

KeyOwnership::KeyOwnership(const std::vector<AppInfo> &apps) {
    for (size_t i = 0; i < apps.size(); ++i) {
        for (const auto &key : identityKeys(apps[i]))
            byKey_[key.text].push_back({i, key.rank});
    }
}

std::vector<KeyOwnership::Match> KeyOwnership::matches(std::string_view entry) const {
    // The keys that could match: the name itself, the name without one
    // suffix of the rules, and each of its dot-boundary prefixes.
    std::vector<std::string_view> candidates{entry};
    for (const auto suffix : kSuffixes) {
        if (entry.size() > suffix.size() && entry.ends_with(suffix))
            candidates.push_back(entry.substr(0, entry.size() - suffix.size()));
    }
    for (size_t dot = entry.find('.'); dot != std::string_view::npos; dot = entry.find('.', dot + 1))
        candidates.push_back(entry.substr(0, dot));

    std::vector<Match> found;
    for (const auto candidate : candidates) {
        const auto keyed = byKey_.find(std::string(candidate));
        if (keyed == byKey_.end() || !entryMatchesKey(entry, keyed->first))
            continue;
        for (const auto &match : keyed->second) {
            const auto known =
                std::find_if(found.begin(), found.end(), [&](const Match &m) { return m.app == match.app; });
            if (known == found.end())
                found.push_back(match);
            else if (known->rank < match.rank)
                known->rank = match.rank;
        }
    }
    return found;
}

std::optional<size_t> KeyOwnership::owner(std::string_view entry) const {
    const auto found = matches(entry);
    if (found.empty())
        return std::nullopt;
    const auto best =
        std::max_element(found.begin(), found.end(), [](const Match &a, const Match &b) { return a.rank < b.rank; });
    const auto ties = std::count_if(found.begin(), found.end(), [&](const Match &m) { return m.rank == best->rank; });
    if (ties > 1)
        return std::nullopt;
    return best->app;
}

} // namespace engine
