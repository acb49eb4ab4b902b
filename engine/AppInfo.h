// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUuid>

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

// Where an application came from.
enum class AppOrigin {
    bundle,      // a macOS-layout .app bundle
    package,     // a desktop entry a package (dpkg, rpm, pacman) installed
    flatpak,     // an app of a Flatpak installation
    snap,        // a snap
    appImage,    // an AppImage file (with or without its integration entry)
    userEntry,   // a desktop entry in the user's own applications folder
    systemEntry, // a desktop entry in a system data folder that no package owns
};

// What one layout alone knows of an application (the Linux layout's desktop
// entries, packages and sandboxes); only that layout's code reads it. Never
// changed once an AppInfo holds it, so copies share it.
class LayoutFacts {
public:
    virtual ~LayoutFacts() = default;
    virtual Layout layout() const = 0;
    virtual bool equals(const LayoutFacts &other) const = 0;
};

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
    std::shared_ptr<const LayoutFacts> layoutFacts; // none for a bundle

    // The path for display (invalid UTF-8 shown as U+FFFD).
    QString displayPath() const { return QString::fromStdString(path.native()); }

    friend bool operator==(const AppInfo &a, const AppInfo &b) {
        const bool sameFacts =
            a.layoutFacts == b.layoutFacts || (a.layoutFacts && b.layoutFacts && a.layoutFacts->equals(*b.layoutFacts));
        return a.id == b.id && a.name == b.name && a.appId == b.appId && a.path == b.path && a.icon == b.icon &&
               a.version == b.version && a.lastUsed == b.lastUsed && a.origin == b.origin && sameFacts;
    }
};

} // namespace engine
