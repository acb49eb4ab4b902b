// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileCategory.h"

#include <QCoreApplication>

namespace engine {

namespace {
// The names of the library folders, with each raw value's translation.
const char *rawText(FileCategory category) {
    switch (category) {
    case FileCategory::preferences:
        //: The macOS folder ~/Library/Preferences, as the Finder names it
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Preferences");
    case FileCategory::applicationSupport:
        //: The macOS folder ~/Library/Application Support, as the Finder names it
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Application Support");
    case FileCategory::caches:
        //: The macOS folder ~/Library/Caches, as the Finder names it
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Caches");
    case FileCategory::logs:
        //: The macOS folder ~/Library/Logs, as the Finder names it
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Logs");
    case FileCategory::savedState:
        //: The macOS folder ~/Library/Saved Application State (windows an app reopens)
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Saved State");
    case FileCategory::containers:
        //: The macOS folder ~/Library/Containers (sandboxed apps' data), as the Finder names it
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Containers");
    case FileCategory::groupContainers:
        //: The macOS folder ~/Library/Group Containers (data apps of one maker share)
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Group Containers");
    case FileCategory::webKit:
        //: The macOS folder ~/Library/WebKit (web data an app keeps)
        return QT_TRANSLATE_NOOP("engine::FileCategory", "WebKit Storage");
    case FileCategory::receipts:
        //: The macOS folder ~/Library/Receipts (records of installed packages)
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Receipts");
    case FileCategory::httpStorages:
        //: The macOS folder ~/Library/HTTPStorages (an app's cookies and web storage)
        return QT_TRANSLATE_NOOP("engine::FileCategory", "HTTP Storages");
    case FileCategory::other:
        //: Found files outside the named library folders
        return QT_TRANSLATE_NOOP("engine::FileCategory", "Other");
    }
    return "";
}
} // namespace

QString rawValue(FileCategory category) {
    return QString::fromLatin1(rawText(category));
}

QString displayName(FileCategory category) {
    return QCoreApplication::translate("engine::FileCategory", rawText(category));
}

std::optional<FileCategory> fileCategoryFromRawValue(const QString &text) {
    for (FileCategory category : allFileCategories) {
        if (rawValue(category) == text)
            return category;
    }
    return std::nullopt;
}

} // namespace engine
