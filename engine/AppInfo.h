#pragma once
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUuid>

#include <filesystem>
#include <optional>

namespace engine {

// One installed application, read from its bundle. A new `id` is made for
// every build, so two builds of one bundle are never equal.
struct AppInfo {
    QUuid id;
    QString name;
    QString bundleIdentifier;
    std::filesystem::path path; // absolute bundle path with its exact bytes, no trailing slash
    std::optional<QImage> icon;
    std::optional<QString> version;
    std::optional<QDateTime> lastUsed;

    // The path for display (invalid UTF-8 shown as U+FFFD).
    QString displayPath() const { return QString::fromStdString(path.native()); }

    friend bool operator==(const AppInfo &a, const AppInfo &b) {
        return a.id == b.id && a.name == b.name && a.bundleIdentifier == b.bundleIdentifier && a.path == b.path &&
               a.icon == b.icon && a.version == b.version && a.lastUsed == b.lastUsed;
    }
};

} // namespace engine
