// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileCategory.h"

namespace engine {

QString rawValue(FileCategory category) {
    switch (category) {
    case FileCategory::preferences:
        return QStringLiteral("Preferences");
    case FileCategory::applicationSupport:
        return QStringLiteral("Application Support");
    case FileCategory::caches:
        return QStringLiteral("Caches");
    case FileCategory::logs:
        return QStringLiteral("Logs");
    case FileCategory::savedState:
        return QStringLiteral("Saved State");
    case FileCategory::containers:
        return QStringLiteral("Containers");
    case FileCategory::groupContainers:
        return QStringLiteral("Group Containers");
    case FileCategory::webKit:
        return QStringLiteral("WebKit Storage");
    case FileCategory::receipts:
        return QStringLiteral("Receipts");
    case FileCategory::httpStorages:
        return QStringLiteral("HTTP Storages");
    case FileCategory::other:
        return QStringLiteral("Other");
    }
    return {};
}

std::optional<FileCategory> fileCategoryFromRawValue(const QString &text) {
    for (FileCategory category : allFileCategories) {
        if (rawValue(category) == text)
            return category;
    }
    return std::nullopt;
}

} // namespace engine
