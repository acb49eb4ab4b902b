// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macos/SearchKeys.h"

#include "platform/TextCase.h"

namespace engine {

namespace {
bool startsWithJoined(std::string_view text, std::string_view first, std::string_view second) {
    return text.size() >= first.size() + second.size() && text.substr(0, first.size()) == first &&
           text.substr(first.size(), second.size()) == second;
}
bool equalsJoined(std::string_view text, std::string_view first, std::string_view second) {
    return text.size() == first.size() + second.size() && startsWithJoined(text, first, second);
}
} // namespace

size_t teamPrefixLength(std::string_view name) {
    constexpr size_t length = 10;
    if (name.size() <= length + 1 || name[length] != '.')
        return 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return 0;
    }
    return length + 1;
}

SearchKeys SearchKeys::of(const AppInfo &app) {
    return SearchKeys{platform::lowerUtf8(app.appId), platform::lowerUtf8(app.name)};
}

MatchReason SearchKeys::relatedMatch(std::string_view entryName, std::string_view baseName) const {
    const std::string_view id = identifierKey;
    const std::string_view name = nameKey;
    if (!id.empty() && baseName == id)
        return MatchReason::identifierIsBaseName;
    if (!name.empty() && baseName == name)
        return MatchReason::nameIsBaseName;
    if (!id.empty() && equalsJoined(entryName, id, ".plist"))
        return MatchReason::identifierPlist;
    if (!name.empty() && equalsJoined(entryName, name, ".plist"))
        return MatchReason::namePlist;
    if (!id.empty() && equalsJoined(entryName, id, ".savedstate"))
        return MatchReason::identifierSavedState;
    if (!id.empty() && startsWithJoined(entryName, id, "."))
        return MatchReason::identifierDotPrefix;
    if (!name.empty() && startsWithJoined(entryName, name, "."))
        return MatchReason::nameDotPrefix;
    if (!id.empty() && startsWithJoined(entryName, "group.", id))
        return MatchReason::groupContainer;
    if (!id.empty() && entryName.starts_with(id))
        return MatchReason::identifierPrefix;
    // A name with a dot (zoom.us) loses its last part as an extension.
    if (!name.empty() && entryName == name)
        return MatchReason::nameIsEntryName;
    if (const size_t team = teamPrefixLength(entryName);
        team > 0 && !id.empty() && entryName.substr(team).starts_with(id))
        return MatchReason::teamGroupContainer;
    return MatchReason::unknown;
}

MatchReason SearchKeys::keyedFolderMatch(std::string_view entryName) const {
    const std::string_view id = identifierKey;
    if (id.empty())
        return MatchReason::unknown;
    const size_t team = teamPrefixLength(entryName);
    for (std::string_view name : {entryName, entryName.substr(team)}) {
        if (name.starts_with("group."))
            name.remove_prefix(6);
        if (name == id || startsWithJoined(name, id, "."))
            return MatchReason::identifierKeyedFolder;
    }
    return MatchReason::unknown;
}

MatchReason SearchKeys::deepMatch(std::string_view entryName, std::string_view baseName) const {
    if (const MatchReason related = relatedMatch(entryName, baseName); related != MatchReason::unknown)
        return related;
    if (!identifierKey.empty() && entryName.find(identifierKey) != std::string_view::npos)
        return MatchReason::containsIdentifier;
    if (!nameKey.empty() && entryName.find(nameKey) != std::string_view::npos)
        return MatchReason::containsName;
    return MatchReason::unknown;
}

} // namespace engine
