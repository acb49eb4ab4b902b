#pragma once
#include "engine/linux/LinuxAppFacts.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUuid>

#include <filesystem>
#include <optional>

namespace engine {

// One installed application, read from its bundle (macOS layout) or from its
// desktop entries (Linux layout). A new `id` is made for every build, so two
// builds of one bundle are never equal.
struct AppInfo {
    QUuid id;
    QString name;
    // macOS: the bundle identifier. Linux: the Flatpak id, else the snap
    // name, else the desktop id (without ".desktop").
    QString appId;
    // macOS: the bundle. Linux: the winning .desktop file, or the AppImage
    // file of an AppImage without an entry. Exact bytes, no trailing slash.
    std::filesystem::path path;
    std::optional<QImage> icon;
    std::optional<QString> version;
    std::optional<QDateTime> lastUsed;
    AppOrigin origin = AppOrigin::bundle;
    std::optional<LinuxAppFacts> linuxFacts; // Linux layout only

    // The path for display (invalid UTF-8 shown as U+FFFD).
    QString displayPath() const { return QString::fromStdString(path.native()); }

    friend bool operator==(const AppInfo &a, const AppInfo &b) {
        return a.id == b.id && a.name == b.name && a.appId == b.appId && a.path == b.path && a.icon == b.icon &&
               a.version == b.version && a.lastUsed == b.lastUsed && a.origin == b.origin &&
               a.linuxFacts == b.linuxFacts;
    }
};

} // namespace engine
