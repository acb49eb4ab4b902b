// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CategoryNames.h"

#include "engine/Locations.h"

namespace engine {

namespace {
bool inside(const std::string &path, const std::filesystem::path &folder) {
    const std::string &root = folder.native();
    return !root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           (path[root.size()] == '/' || root.back() == '/');
}
} // namespace

// What each category holds in a Linux home; the ones a Linux home never
// fills still get a plain word, as a user's table of known places may name them.
const char *CategoryNames::linuxWord(FileCategory category) {
    switch (category) {
    case FileCategory::preferences:
        //: A category of found files: an app's settings (in ~/.config)
        return QT_TR_NOOP("Settings");
    case FileCategory::applicationSupport:
        //: A category of found files: an app's data (in ~/.local/share)
        return QT_TR_NOOP("Data");
    case FileCategory::caches:
        //: A category of found files: an app's cache (in ~/.cache), a noun
        return QT_TR_NOOP("Cache");
    case FileCategory::logs:
        //: A category of found files: an app's log files, a noun
        return QT_TR_NOOP("Logs");
    case FileCategory::savedState:
        //: A category of found files: an app's state (in ~/.local/state), a noun
        return QT_TR_NOOP("State");
    case FileCategory::containers:
        //: A category of found files: the data of Flatpak apps (~/.var/app) and of snaps (~/snap)
        return QT_TR_NOOP("Flatpak and Snap data");
    case FileCategory::groupContainers:
        //: A category of found files: data several apps share
        return QT_TR_NOOP("Shared data");
    case FileCategory::webKit:
        //: A category of found files: web pages' data an app keeps
        return QT_TR_NOOP("Web data");
    case FileCategory::receipts:
        //: A category of found files: records of installations
        return QT_TR_NOOP("Install records");
    case FileCategory::httpStorages:
        //: A category of found files: web cookies
        return QT_TR_NOOP("Cookies");
    case FileCategory::other:
        //: A category of found files: any other place
        return QT_TR_NOOP("Other");
    }
    return "";
}

const char *CategoryNames::sandboxWord(Sandbox sandbox) {
    switch (sandbox) {
    case Sandbox::flatpak:
        //: A category of found files: the data of Flatpak apps (in ~/.var/app)
        return QT_TR_NOOP("Flatpak data");
    case Sandbox::snap:
        //: A category of found files: the data of snaps (in ~/snap)
        return QT_TR_NOOP("Snap data");
    case Sandbox::none:
        break;
    }
    return nullptr;
}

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

CategoryNames::Sandbox CategoryNames::sandboxOf(const FileItem &item) const {
    if (layout_ != Layout::linuxDesktop || item.category != FileCategory::containers)
        return Sandbox::none;
    if (inside(item.path, flatpakData_))
        return Sandbox::flatpak;
    if (inside(item.path, snapData_))
        return Sandbox::snap;
    return Sandbox::none;
}

const char *CategoryNames::word(const FileItem &item) const {
    const char *sandbox = sandboxWord(sandboxOf(item));
    return sandbox ? sandbox : linuxWord(item.category);
}

QString CategoryNames::name(FileCategory category) const {
    return layout_ == Layout::linuxDesktop ? tr(linuxWord(category)) : displayName(category);
}

QString CategoryNames::name(const FileItem &item) const {
    return layout_ == Layout::linuxDesktop ? tr(word(item)) : displayName(item.category);
}

QString CategoryNames::englishName(const FileItem &item) const {
    return layout_ == Layout::linuxDesktop ? QString::fromLatin1(word(item)) : rawValue(item.category);
}

QString CategoryNames::sectionName(FileCategory category, const std::vector<FileItem> &items) const {
    if (layout_ != Layout::linuxDesktop || category != FileCategory::containers || items.empty())
        return name(category);
    // One sandbox's items are headed by its own word; a mix by the category's.
    const Sandbox first = sandboxOf(items.front());
    for (const FileItem &item : items) {
        if (sandboxOf(item) != first)
            return name(category);
    }
    return tr(sandboxWord(first) ? sandboxWord(first) : linuxWord(category));
}

} // namespace engine
