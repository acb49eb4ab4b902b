// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XdgEnvironment.h"

#include "platform/FileSystem.h"

#include <QDir>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {
namespace fs = std::filesystem;

std::optional<fs::path> absoluteFolder(const std::optional<std::string> &value) {
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return fs::path(withoutTrailingSlashes(*value));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
} // namespace

std::vector<fs::path> absoluteFolderList(std::string_view text) {
    std::vector<fs::path> folders;
    for (const std::string &part : split(text, ':')) {
        if (part.front() != '/')
            continue;
        fs::path folder(withoutTrailingSlashes(part));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    return folders;
}

XdgEnvironment XdgEnvironment::resolve(const fs::path &homeIn, const Lookup &variable) {
    XdgEnvironment env;
    env.home = withoutTrailingSlashes(homeIn.native());
    auto base = [&](const char *name, const char *fallback) {
        return absoluteFolder(variable(name)).value_or(fs::path(env.home.native() + fallback));
    };
    env.configHome = base("XDG_CONFIG_HOME", "/.config");
    env.dataHome = base("XDG_DATA_HOME", "/.local/share");
    env.cacheHome = base("XDG_CACHE_HOME", "/.cache");
    env.stateHome = base("XDG_STATE_HOME", "/.local/state");
    // An unset or empty list, or one without a single absolute part, takes the default.
    env.dataDirs = absoluteFolderList(variable("XDG_DATA_DIRS").value_or(std::string()));
    if (env.dataDirs.empty())
        env.dataDirs = {"/usr/local/share", "/usr/share"};
    env.searchPath = absoluteFolderList(variable("PATH").value_or(std::string()));
    env.currentDesktops = split(variable("XDG_CURRENT_DESKTOP").value_or(std::string()), ':');
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = variable(name);
        if (value && !value->empty()) {
            env.messagesLocale = *value;
            break;
        }
    }
    return env;
}

XdgEnvironment XdgEnvironment::fromProcess() {
    const char *home = std::getenv("HOME");
    const fs::path homePath = home && *home == '/' ? fs::path(home) : fs::path(QDir::homePath().toStdString());
    return resolve(homePath, [](const char *name) -> std::optional<std::string> {
        const char *value = std::getenv(name);
        if (!value)
            return std::nullopt;
        return std::string(value);
    });
}

void XdgEnvironment::withExtraDataDirs(const std::vector<fs::path> &folders) {
    for (const auto &folder : folders) {
        const fs::path clean(withoutTrailingSlashes(folder.native()));
        if (std::find(dataDirs.begin(), dataDirs.end(), clean) == dataDirs.end() && clean != dataHome)
            dataDirs.push_back(clean);
    }
}

std::vector<fs::path> XdgEnvironment::dataSearchOrder() const {
    std::vector<fs::path> order{dataHome};
    for (const auto &dir : dataDirs) {
        if (dir != dataHome)
            order.push_back(dir);
    }
    return order;
}

} // namespace platform
