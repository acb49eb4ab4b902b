// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The freedesktop base directories and the few other variables the Linux
// layout reads, resolved once from explicit values so that tests inject them.
// A relative value counts as unset (the base-directory rules say so); every
// path is absolute and without trailing slashes.
struct XdgEnvironment {
    std::filesystem::path home;
    std::filesystem::path configHome; // $XDG_CONFIG_HOME, else ~/.config
    std::filesystem::path dataHome;   // $XDG_DATA_HOME, else ~/.local/share
    std::filesystem::path cacheHome;  // $XDG_CACHE_HOME, else ~/.cache
    std::filesystem::path stateHome;  // $XDG_STATE_HOME, else ~/.local/state
    // $XDG_DATA_DIRS, else /usr/local/share:/usr/share; empty, relative and
    // repeated parts dropped. Extra folders (Flatpak exports, the snap desktop
    // folder) are appended by withExtraDataDirs.
    std::vector<std::filesystem::path> dataDirs;
    std::vector<std::filesystem::path> searchPath; // $PATH, for TryExec names
    std::vector<std::string> currentDesktops;      // $XDG_CURRENT_DESKTOP, split on ':'
    std::string messagesLocale;                    // LC_ALL, else LC_MESSAGES, else LANG

    // `variable` answers a variable's value, or nothing when it is unset.
    // `home` is the home folder to use (HOME is not consulted).
    using Lookup = std::function<std::optional<std::string>(const char *name)>;
    static XdgEnvironment resolve(const std::filesystem::path &home, const Lookup &variable);
    // From this process's environment; HOME, else the password database.
    static XdgEnvironment fromProcess();

    // `folders` appended to dataDirs, each unless it is there already.
    void withExtraDataDirs(const std::vector<std::filesystem::path> &folders);
    // dataHome first, then dataDirs: the order of every freedesktop lookup.
    std::vector<std::filesystem::path> dataSearchOrder() const;
};

// A colon-separated list of absolute folders: empty and relative parts and
// repeats dropped, trailing slashes removed, order kept.
std::vector<std::filesystem::path> absoluteFolderList(std::string_view text);

} // namespace platform
