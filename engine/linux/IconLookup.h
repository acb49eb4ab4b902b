// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds an application's icon by its desktop entry's Icon value: an absolute
// path is read as it is; a name is looked up in the hicolor theme's apps
// folders (96, 128, 256, 512, scalable, 64 and 48 pixels, in that order) of
// every data folder, then in the pixmaps folders. The folders are listed once,
// when the lookup is made, so each icon costs one read. No view shows an
// application's icon larger than 88 pixels, so the smallest size at least that
// large comes first: a 256-pixel file takes seven times as long to decode.
class IconLookup {
public:
    explicit IconLookup(const std::vector<std::filesystem::path> &dataFolders);

    // The files that exist for `icon`, best first; a name holding "/" is refused.
    std::vector<std::filesystem::path> candidates(const QString &icon) const;
    // Larger images are scaled down while read. Scaling costs more than
    // decoding, so a 256-pixel file is kept as it is.
    static constexpr int kMaxSide = 256;
    // The first candidate that decodes, scaled down to at most kMaxSide pixels.
    // Safe to call from several threads at once.
    std::optional<QImage> load(const QString &icon) const;
    // The first of `files` that decodes, scaled down to at most `side` pixels
    // (a scalable icon is drawn at that size).
    static std::optional<QImage> read(const std::vector<std::filesystem::path> &files, int side);

private:
    // One folder of icons, its file names mapped to their full paths.
    struct Folder {
        std::filesystem::path path;
        std::unordered_map<std::string, std::filesystem::path> files;
    };
    std::vector<std::vector<Folder>> tiers_; // one tier per size, then pixmaps
};

} // namespace engine
