// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where apps keep files that no name rule can see ("~/.purple" of Pidgin),
// written down as data: JSON files in brushwick/locations/ folders, one per
// app or vendor, that a user or a distribution can extend. Each path is
// relative to a base folder and may end in one "*" (a versioned or hashed
// name).
struct KnownPath {
    enum class Base { home, configHome, dataHome, cacheHome, stateHome, library };
    Base base = Base::home;
    std::string relative; // below the base, "/"-separated, at most one "*", in its last part
    FileCategory category = FileCategory::other;
    bool operator==(const KnownPath &) const = default;
};

struct KnownApp {
    QString name;
    // The keys the catalogue knows the app by; any one names it.
    std::vector<std::string> desktopIds, programs, packages, flatpakIds, snaps, bundleIds;
    std::vector<KnownPath> paths;
    QString source;
    std::size_t file = 0; // index into KnownLocations::files
};

struct KnownLocations {
    std::vector<KnownApp> apps;
    struct File {
        std::filesystem::path path;
        // Paths all the file's apps use together (an updater, a crash
        // reporter): theirs only when no other of them is installed.
        std::vector<KnownPath> shared;
    };
    std::vector<File> files;
    QStringList refused; // one line per file or entry left out, and why
};

// Reads every *.json below `folders`, earlier folders first; a file name met
// again in a later folder is left out (the user's own file replaces the
// shipped one). Bounded like every outside input; what does not parse, a path
// with "..", one that is absolute or outside its base, or more than one "*"
// is refused with a logged line and skipped.
KnownLocations readKnownLocations(const std::vector<std::filesystem::path> &folders);

// Parses one file's bytes into `into` (the file's index is into.files.size()
// before the call); false when the whole file is refused.
bool parseKnownLocationsFile(const QByteArray &bytes, const std::filesystem::path &path, KnownLocations &into);

} // namespace engine
