// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/MatchReason.h"

#include <string>
#include <string_view>

namespace engine {

// The lower-cased identity an application's files are matched against.
// An empty key takes part in no test: an empty prefix or substring would
// match nearly every entry.
struct SearchKeys {
    std::string identifierKey;
    std::string nameKey;

    static SearchKeys of(const AppInfo &app);
    bool empty() const { return identifierKey.empty() && nameKey.empty(); }

    // The related-file tests on an entry's lower-cased name and base name
    // (the name without its extension): the first that holds, `unknown` when none.
    MatchReason relatedMatch(std::string_view entryName, std::string_view baseName) const;
    // The related-file tests, then containment of either key anywhere in the name.
    MatchReason deepMatch(std::string_view entryName, std::string_view baseName) const;
    // The test of the folders the system keeps one entry per app in
    // (Application Scripts, Cookies, WebKit): the identifier itself, the
    // identifier and a dot, or a group container's form of it.
    MatchReason keyedFolderMatch(std::string_view entryName) const;
    bool matchesRelated(std::string_view entryName, std::string_view baseName) const {
        return relatedMatch(entryName, baseName) != MatchReason::unknown;
    }
    bool matchesDeep(std::string_view entryName, std::string_view baseName) const {
        return deepMatch(entryName, baseName) != MatchReason::unknown;
    }
};

// The length of a team identifier and its dot at the start of a lower-cased
// name ("abcde12345." of "abcde12345.com.foo.app": ten letters or digits),
// 0 when there is none. Upper-case letters are already lowered here; a team
// prefix only counts before a whole identifier, which keeps this cheap test
// from matching ordinary words.
size_t teamPrefixLength(std::string_view lowerName);

} // namespace engine
