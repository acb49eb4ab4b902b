// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"
#include "engine/FileItem.h"
#include "engine/Layout.h"

#include <QString>

#include <filesystem>
#include <vector>

namespace engine {

struct Locations;

// The names a user reads for the categories: the macOS layout keeps the
// library folders' own names (the raw values), the Linux layout says what the
// XDG folders hold ("Settings" for ~/.config, "Data" for ~/.local/share). The
// raw value stays the stable key of scripts and data files on both layouts.
class CategoryNames {
public:
    // The raw values.
    CategoryNames() = default;
    static CategoryNames of(const Locations &locations);
    // The Linux words, with the two sandbox folders that tell Flatpak data
    // from snap data.
    static CategoryNames forLinux(std::filesystem::path flatpakData, std::filesystem::path snapData);

    Layout layout() const { return layout_; }
    // A category's own name; on Linux the sandboxes' category names both.
    QString name(FileCategory category) const;
    // One item's name: on Linux a sandbox item says whose sandbox it lies in.
    QString name(const FileItem &item) const;
    // A section's heading: the name its items share, else the category's.
    QString sectionName(FileCategory category, const std::vector<FileItem> &items) const;

private:
    Layout layout_ = Layout::macos;
    std::filesystem::path flatpakData_;
    std::filesystem::path snapData_;
};

} // namespace engine
