// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The prefixes an application's vendor names its other bundles with, lower
// case with the closing dot:
// - the identifier's first two components ("com.dropbox." of
//   "com.dropbox.desktop"), when the second has at least four characters;
// - "<top level>.<name>." when the second component holds the one-word name
//   but is not it ("com.dropbox." for Dropbox, "com.getdropbox.dropbox"),
//   since helpers often drop such decorations.
// None for the system's own identifiers or for namespaces many unrelated
// projects share (com.github., io.github., ...).
std::vector<std::string> vendorPrefixes(std::string_view identifierKey, std::string_view nameKey);

// Whether a lower-cased name starts with a vendor prefix, directly, after
// "group." or after a team identifier.
bool startsWithVendorPrefix(std::string_view lowerName, std::string_view prefix);

} // namespace engine
