// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CategoryNames.h"

#include "engine/Locations.h"

#include <QCoreApplication>

namespace engine {

namespace {
QString tr(const char *text) {
    return QCoreApplication::translate("engine::CategoryNames", text);
}

bool inside(const std::string &path, const std::filesystem::path &folder) {
    const std::string &root = folder.native();
    return !root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           (path[root.size()] == '/' || root.back() == '/');
}

// What each category holds in a Linux home; the ones a Linux home never
// fills still get a plain word, as a user's table of known places may name them.
QString linuxName(FileCategory category) {
    switch (category) {
    case FileCategory::preferences:
        return tr("Settings");
    case FileCategory::applicationSupport:
        return tr("Data");
    case FileCategory::caches:
        return tr("Cache");
    case FileCategory::logs:
        return tr("Logs");
    case FileCategory::savedState:
        return tr("State");
    case FileCategory::containers:
        return tr("Flatpak and Snap data");
    case FileCategory::groupContainers:
        return tr("Shared data");
    case FileCategory::webKit:
        return tr("Web data");
    case FileCategory::receipts:
        return tr("Install records");
    case FileCategory::httpStorages:
        return tr("Cookies");
    case FileCategory::other:
        return tr("Other");
    }
    return {};
}
} // namespace

CategoryNames CategoryNames::of(const Locations &locations) {
    if (!locations.isLinuxLayout())
        return {};
    return forLinux(locations.home / ".var" / "app", locations.home / "snap");
}

CategoryNames CategoryNames::forLinux(std::filesystem::path flatpakData, std::filesystem::path snapData) {
    CategoryNames names;
    names.layout_ = Layout::linuxDesktop;
    names.flatpakData_ = std::move(flatpakData);
    names.snapData_ = std::move(snapData);
    return names;
}

QString CategoryNames::name(FileCategory category) const {
    return layout_ == Layout::linuxDesktop ? linuxName(category) : rawValue(category);
}

QString CategoryNames::name(const FileItem &item) const {
    if (layout_ == Layout::linuxDesktop && item.category == FileCategory::containers) {
        if (inside(item.path, flatpakData_))
            return tr("Flatpak data");
        if (inside(item.path, snapData_))
            return tr("Snap data");
    }
    return name(item.category);
}

QString CategoryNames::sectionName(FileCategory category, const std::vector<FileItem> &items) const {
    if (layout_ != Layout::linuxDesktop || category != FileCategory::containers || items.empty())
        return name(category);
    const QString first = name(items.front());
    for (const FileItem &item : items) {
        if (name(item) != first)
            return name(category);
    }
    return first;
}

} // namespace engine
