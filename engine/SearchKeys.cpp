#include "engine/SearchKeys.h"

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

SearchKeys SearchKeys::of(const AppInfo &app) {
    return SearchKeys{platform::lowerUtf8(app.bundleIdentifier), platform::lowerUtf8(app.name)};
}

bool SearchKeys::matchesRelated(std::string_view entryName, std::string_view baseName) const {
    const std::string_view id = identifierKey;
    const std::string_view name = nameKey;
    if (!id.empty()) {
        if (baseName == id)
            return true; // 1
    }
    if (!name.empty() && baseName == name)
        return true; // 2
    if (!id.empty() && equalsJoined(entryName, id, ".plist"))
        return true; // 3
    if (!name.empty() && equalsJoined(entryName, name, ".plist"))
        return true; // 4
    if (!id.empty() && equalsJoined(entryName, id, ".savedstate"))
        return true; // 5
    if (!id.empty() && startsWithJoined(entryName, id, "."))
        return true; // 6
    if (!name.empty() && startsWithJoined(entryName, name, "."))
        return true; // 7
    if (!id.empty() && startsWithJoined(entryName, "group.", id))
        return true; // 8
    if (!id.empty() && entryName.starts_with(id))
        return true; // 9
    return false;
}

bool SearchKeys::matchesDeep(std::string_view entryName, std::string_view baseName) const {
    if (matchesRelated(entryName, baseName))
        return true;
    if (!identifierKey.empty() && entryName.find(identifierKey) != std::string_view::npos)
        return true; // 10
    if (!nameKey.empty() && entryName.find(nameKey) != std::string_view::npos)
        return true; // 11
    return false;
}

} // namespace engine
