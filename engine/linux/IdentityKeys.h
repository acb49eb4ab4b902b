// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How strongly a key names its application, weakest first.
enum class KeyRank {
    name,    // the slug of the application's name
    derived, // an exec or package key without its channel suffix (-stable, -esr, ...)
    exec,    // a program, TryExec, StartupWMClass or Icon name, the owning package
    strong,  // a desktop id, the Flatpak id and its earlier ids, the snap name
};

struct IdentityKey {
    std::string text; // normalised (see normalizedKey)
    KeyRank rank;
    bool operator==(const IdentityKey &) const = default;
};

// The keys an application's files are matched against, each once at its
// strongest rank. Sandboxed apps (Flatpak, strict snap) have strong keys
// only: what they write outside their sandbox folder is named by those.
std::vector<IdentityKey> identityKeys(const AppInfo &app);

// Lower-cased, spaces and "_" as "-", runs of "-" as one, no "-" at either
// end; dots stay. "Code - OSS" is "code-oss". Nothing for text that is not
// valid UTF-8: such a name is never matched.
std::optional<std::string> normalizedKey(std::string_view text);

// At least three dot-separated labels of a-z 0-9 "-" "_", the first
// starting with a letter ("org.gnome.nautilus"; "obsidian-1.5.3" is none).
bool isReverseDns(std::string_view key);

// Whether a normalised top-level name is one of `key`'s own: the key
// itself, the key with a configuration extension (.conf .ini .json .xml .cfg
// .toml .yaml .db .log .desktop), with "rc" or "staterc", or, for a
// reverse-DNS key, the key followed by a dot and more. Keys shorter than two
// characters match nothing.
bool entryMatchesKey(std::string_view entry, std::string_view key);

// Names no application owns whatever its keys: the desktop's own folders,
// secrets, shared folders and Brushwick's own. `name` is the entry's name as
// it stands (a home dot-entry with its dot).
bool isNeverMatched(std::string_view name);

// Names that say what a program does rather than which it is ("Files",
// "Fonts", "Terminal"): their slug is no key.
bool isGenericAppName(const QString &name);

} // namespace engine
