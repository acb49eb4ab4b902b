// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/linux/IdentityKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Which installed application a top-level name belongs to. An entry that
// matches the keys of several applications belongs to the one with the
// strongest match; when the strongest match is shared (two apps of one
// suite), it belongs to nobody and is offered to nobody.
class KeyOwnership {
public:
    explicit KeyOwnership(const std::vector<AppInfo> &apps);

    struct Match {
        size_t app; // index into the apps given
        KeyRank rank;
    };
    // Every application whose keys match the normalised name, each with its best rank.
    std::vector<Match> matches(std::string_view entry) const;
    // The index of the one owner, or nothing.
    std::optional<size_t> owner(std::string_view entry) const;

private:
    std::unordered_map<std::string, std::vector<Match>> byKey_;
};

} // namespace engine
