// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProcessEnvironment>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

// HOME and the XDG base folders a test gives a program, so that it never
// sees the real ones.
struct XdgFolders {
    std::filesystem::path home, config, data, cache, state;

    // The XDG defaults below `home`: .config, .local/share, .cache, .local/state.
    static XdgFolders below(const std::filesystem::path &home);

    // HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME.
    std::vector<std::pair<std::string, std::filesystem::path>> variables() const;
    // This process's environment with the variables above set to these folders.
    QProcessEnvironment environment() const;
};

} // namespace fixtures
