// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/FlatpakInstallations.h"

#include "platform/FileSystem.h"
#include "platform/KeyFile.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>

namespace engine {

namespace {
namespace fs = std::filesystem;

// The Path= of every [Installation "..."] group of the config folder's *.conf files.
std::vector<fs::path> configuredInstallations(const fs::path &configFolder, const platform::SystemRoots &system) {
    std::vector<fs::path> paths;
    const auto names = platform::listDirectory(configFolder);
    if (!names)
        return paths;
    std::vector<std::string> sorted = *names;
    std::sort(sorted.begin(), sorted.end());
    for (const auto &name : sorted) {
        if (!name.ends_with(".conf"))
            continue;
        const auto file = platform::KeyFile::read(configFolder / name);
        if (!file)
            continue;
        for (const auto &group : file->groups()) {
            if (!group.starts_with("Installation "))
                continue;
            const auto path = file->string(group, "Path");
            if (path && path->startsWith(u'/'))
                paths.push_back(system.onDisk(path->toStdString()));
        }
    }
    return paths;
}
} // namespace

bool isValidFlatpakId(std::string_view id) {
    if (id.empty() || id.size() > 255)
        return false;
    int parts = 0;
    size_t start = 0;
    while (start <= id.size()) {
        const size_t end = std::min(id.find('.', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        const bool last = end == id.size();
        if (part.empty() || (part.front() >= '0' && part.front() <= '9'))
            return false;
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                            (c == '-' && !last);
            if (!ok)
                return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts >= 3;
}

FlatpakState readFlatpakState(const LinuxRoots &roots) {
    FlatpakState state;
    const auto &system = roots.system;
    auto add = [&](const fs::path &installation, bool mustExist) {
        int error = 0;
        if (!platform::listDirectory(installation, &error)) {
            // A configured installation that is not there (an unmounted disk) or
            // any that cannot be read leaves the installed set unknown.
            if (mustExist || error != ENOENT)
                state.known = false;
            return;
        }
        state.installations.push_back(installation);
        for (const char *kind : {"app", "runtime"}) {
            int listError = 0;
            const auto ids = platform::listDirectory(installation / kind, &listError);
            if (!ids) {
                if (listError != ENOENT)
                    state.known = false;
                continue;
            }
            for (const auto &id : *ids) {
                if (std::string(kind) == "runtime")
                    state.runtimeIds.insert(id);
                else if (platform::entryExists(installation / kind / id / "current"))
                    state.appIds.insert(id);
            }
        }
    };
    add(roots.flatpakUser(), false);
    add(system.flatpakSystem, false);
    for (const auto &path : configuredInstallations(system.flatpakInstallationsConfig, system))
        add(path, true);
    state.present = !state.installations.empty() || platform::entryExists(system.flatpakProgram) ||
                    platform::entryExists(system.flatpakInstallationsConfig);
    return state;
}

std::optional<QString> firstReleaseVersion(const fs::path &metainfo) {
    const auto bytes = platform::readFileBytes(metainfo, 4 * 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("release")) {
            const auto version = xml.attributes().value(QStringLiteral("version"));
            if (!version.isEmpty())
                return version.toString();
        }
    }
    return std::nullopt;
}

std::optional<fs::path> flatpakAppInstallation(const FlatpakState &state, const std::string &appId) {
    for (const auto &installation : state.installations) {
        if (platform::entryExists(installation / "app" / appId / "current"))
            return installation;
    }
    return std::nullopt;
}

std::optional<QString> flatpakAppVersion(const FlatpakState &state, const std::string &appId) {
    for (const auto &installation : state.installations) {
        const fs::path files = installation / "app" / appId / "current" / "active" / "files" / "share";
        if (!platform::entryExists(installation / "app" / appId / "current"))
            continue;
        for (const char *relative : {"metainfo/%1.metainfo.xml", "metainfo/%1.appdata.xml", "appdata/%1.appdata.xml",
                                     "appdata/%1.metainfo.xml"}) {
            const auto path = files / QString::fromLatin1(relative).arg(QString::fromStdString(appId)).toStdString();
            if (auto version = firstReleaseVersion(path))
                return version;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace engine
