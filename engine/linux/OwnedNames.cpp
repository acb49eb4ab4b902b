// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/OwnedNames.h"

#include "engine/linux/LinuxAppFacts.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

// The name a file gives: its name without the suffix its kind adds.
std::string stem(const std::string &fileName) {
    for (const char *suffix : {".metainfo.xml", ".appdata.xml", ".gschema.xml", ".gschema.override", ".enums.xml"}) {
        if (fileName.ends_with(suffix))
            return fileName.substr(0, fileName.size() - std::string_view(suffix).size());
    }
    return std::string(platform::deletingPathExtension(fileName));
}
} // namespace

OwnedNames::OwnedNames(const LinuxRoots &roots, const LinuxCatalogue &catalogue) {
    for (const auto &id : catalogue.allDesktopIds)
        add(id);
    for (const auto &id : catalogue.flatpak.appIds)
        add(id);
    for (const auto &id : catalogue.flatpak.runtimeIds)
        add(id);
    for (const auto &name : catalogue.snap.names)
        add(name);
    for (const auto &app : catalogue.apps) {
        add(app.appId.toStdString());
        if (const auto *facts = linuxFacts(app)) {
            for (const auto &id : facts->renamedFrom)
                add(id);
        }
    }
    std::vector<fs::path> folders;
    for (const auto &data : roots.xdg.dataSearchOrder()) {
        for (const char *sub : {"dbus-1/services", "metainfo", "appdata", "glib-2.0/schemas", "systemd/user"})
            folders.push_back(data / sub);
    }
    folders.push_back(roots.xdg.configHome / "systemd" / "user");
    folders.insert(folders.end(), roots.system.systemdUserUnits.begin(), roots.system.systemdUserUnits.end());
    for (const auto &folder : folders) {
        if (const auto names = platform::listDirectory(folder)) {
            for (const auto &name : *names)
                add(stem(name));
        }
    }
}

void OwnedNames::add(std::string_view name) {
    if (!name.empty())
        names_.insert(platform::lowerUtf8(name));
}

bool OwnedNames::owns(std::string_view name) const {
    if (names_.contains(name))
        return true;
    for (size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
        if (names_.contains(name.substr(0, dot)))
            return true;
    }
    // An owned name that continues this one after a dot.
    const std::string longer = std::string(name) + ".";
    const auto next = names_.lower_bound(longer);
    return next != names_.end() && next->starts_with(longer);
}

} // namespace engine
