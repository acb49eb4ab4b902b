// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <array>
#include <optional>

namespace engine {

// The kinds of library location, in display order.
enum class FileCategory {
    preferences,
    applicationSupport,
    caches,
    logs,
    savedState,
    containers,
    groupContainers,
    webKit,
    receipts,
    httpStorages,
    other,
};

inline constexpr std::array<FileCategory, 11> allFileCategories = {
    FileCategory::preferences, FileCategory::applicationSupport, FileCategory::caches,          FileCategory::logs,
    FileCategory::savedState,  FileCategory::containers,         FileCategory::groupContainers, FileCategory::webKit,
    FileCategory::receipts,    FileCategory::httpStorages,       FileCategory::other,
};

// The raw value ("Application Support"): the stable key of scripts, exports
// and data files, never translated.
QString rawValue(FileCategory category);
// The macOS layout's name for the category as the user reads it: the raw
// value in the user's language.
QString displayName(FileCategory category);
// The category whose raw value is exactly `text`; nothing for any other text.
std::optional<FileCategory> fileCategoryFromRawValue(const QString &text);

} // namespace engine
