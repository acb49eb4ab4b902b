// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"
#include "engine/FileItem.h"
#include "engine/Layout.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <vector>

namespace engine {

struct Locations;

// The names a user reads for the categories: the macOS layout keeps the
// library folders' own names (the raw values, translated), the Linux layout says what the
// XDG folders hold ("Settings" for ~/.config, "Data" for ~/.local/share). The
// raw value stays the stable key of scripts and data files on both layouts.
class CategoryNames {
    Q_DECLARE_TR_FUNCTIONS(engine::CategoryNames)

public:
    // The macOS layout's names.
    CategoryNames() = default;
    static CategoryNames of(const Locations &locations);
    // The Linux words, with the two sandbox folders that tell Flatpak data
    // from snap data.
    static CategoryNames forLinux(std::filesystem::path flatpakData, std::filesystem::path snapData);

    Layout layout() const { return layout_; }
    // A category's own name in the user's language; on Linux the sandboxes'
    // category names both.
    QString name(FileCategory category) const;
    // One item's name: on Linux a sandbox item says whose sandbox it lies in.
    QString name(const FileItem &item) const;
    // A section's heading: the name its items share, else the category's.
    QString sectionName(FileCategory category, const std::vector<FileItem> &items) const;
    // The item's name in English whatever the user's language, for exports
    // and the command line's --json (scripts and spreadsheets read them).
    QString englishName(const FileItem &item) const;

private:
    // Which sandbox an item lies in, for the Linux words.
    enum class Sandbox { none, flatpak, snap };
    Sandbox sandboxOf(const FileItem &item) const;
    static const char *linuxWord(FileCategory category);
    static const char *sandboxWord(Sandbox sandbox);
    const char *word(const FileItem &item) const;

    Layout layout_ = Layout::macos;
    std::filesystem::path flatpakData_;
    std::filesystem::path snapData_;
};

} // namespace engine
