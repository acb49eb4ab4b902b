// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace fixtures {

// What a fixture bundle holds.
struct BundleSpec {
    std::optional<QString> identifier;  // CFBundleIdentifier; absent writes none
    std::optional<QString> displayName; // CFBundleDisplayName
    std::optional<QString> bundleName;  // CFBundleName
    std::optional<QString> version;     // CFBundleShortVersionString
    bool binaryPlist = false;
    bool withIcon = false;                // a small .icns in Resources
    std::optional<QString> localizedName; // en.lproj/InfoPlist.strings CFBundleDisplayName (UTF-16)
    std::int64_t payloadBytes = 0;        // Contents/MacOS/<exe> of this size
};

// Builds macOS-style homes on disk: library folders, bundles and files of
// given sizes. Every path it answers is absolute.
class HomeBuilder {
public:
    explicit HomeBuilder(std::filesystem::path home);

    const std::filesystem::path &home() const { return home_; }
    std::filesystem::path library(const std::string &suffix = {}) const;

    // Creates the seventeen library folders (and Documents, Applications).
    HomeBuilder &withLibraryFolders();
    // A file of `bytes` bytes (parents created); answers its path.
    std::filesystem::path file(const std::filesystem::path &relative, std::int64_t bytes = 0);
    std::filesystem::path folder(const std::filesystem::path &relative);
    std::filesystem::path symlink(const std::filesystem::path &relative, const std::filesystem::path &target);

    // An application bundle at `relative` (for example "Applications/Foo.app").
    std::filesystem::path bundle(const std::filesystem::path &relative, const BundleSpec &recipe);

    // Absolute path below the home.
    std::filesystem::path at(const std::filesystem::path &relative) const;

private:
    std::filesystem::path home_;
};

// Writes `bytes` bytes of deterministic content (parents created).
void writeFile(const std::filesystem::path &path, std::int64_t bytes);
// A valid .icns holding one PNG image.
void writeIcns(const std::filesystem::path &path);
// Writes an InfoPlist.strings in UTF-16 with a byte-order mark.
void writeStringsFile(const std::filesystem::path &path, const QVariantMap &table);

} // namespace fixtures
