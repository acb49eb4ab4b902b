// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/macos/VendorPrefixes.h"

#include "engine/macos/SearchKeys.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr size_t kShortestVendor = 4;

// Shared by many makers: a prefix here says nothing about who made a file.
constexpr std::array<std::string_view, 9> kSharedNamespaces = {
    "com.apple.",       "com.github.",      "io.github.",    "com.gitlab.",   "io.gitlab.",
    "net.sourceforge.", "org.sourceforge.", "com.electron.", "org.chromium.",
};

bool isWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

bool isShared(std::string_view prefix) {
    return prefix.starts_with("apple.") ||
           std::find(kSharedNamespaces.begin(), kSharedNamespaces.end(), prefix) != kSharedNamespaces.end();
}
} // namespace

std::vector<std::string> vendorPrefixes(std::string_view id, std::string_view name) {
    std::vector<std::string> prefixes;
    const size_t firstDot = id.find('.');
    if (firstDot == std::string_view::npos || firstDot == 0)
        return prefixes;
    const size_t secondDot = id.find('.', firstDot + 1);
    // Two components only (com.vendor) is the vendor itself, not a product of it.
    if (secondDot == std::string_view::npos)
        return prefixes;
    const std::string_view topLevel = id.substr(0, firstDot);
    const std::string_view vendor = id.substr(firstDot + 1, secondDot - firstDot - 1);
    const auto add = [&](std::string_view second) {
        std::string prefix = std::string(topLevel) + '.' + std::string(second) + '.';
        if (second.size() >= kShortestVendor && !isShared(prefix) &&
            std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end())
            prefixes.push_back(std::move(prefix));
    };
    add(vendor);
    if (isWord(name) && name != vendor && vendor.find(name) != std::string_view::npos)
        add(name);
    return prefixes;
}

bool startsWithVendorPrefix(std::string_view name, std::string_view prefix) {
    if (prefix.empty())
        return false;
    if (name.starts_with(prefix))
        return true;
    std::string_view rest = name.substr(teamPrefixLength(name));
    if (rest.starts_with("group."))
        rest.remove_prefix(6);
    return rest.starts_with(prefix);
}

} // namespace engine
