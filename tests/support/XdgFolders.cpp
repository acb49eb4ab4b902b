// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/XdgFolders.h"

namespace fixtures {

XdgFolders XdgFolders::below(const std::filesystem::path &home) {
    return {home, home / ".config", home / ".local/share", home / ".cache", home / ".local/state"};
}

std::vector<std::pair<std::string, std::filesystem::path>> XdgFolders::variables() const {
    return {{"HOME", home},
            {"XDG_CONFIG_HOME", config},
            {"XDG_DATA_HOME", data},
            {"XDG_CACHE_HOME", cache},
            {"XDG_STATE_HOME", state}};
}

QProcessEnvironment XdgFolders::environment() const {
    auto env = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, folder] : variables())
        env.insert(QString::fromStdString(name), QString::fromStdString(folder.native()));
    return env;
}

} // namespace fixtures
