// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/linux/LinuxRoots.h"

#include <filesystem>
#include <optional>

namespace engine {

// The application a desktop entry (".desktop") or an AppImage file stands
// for, as a user drops or chooses it: the installed app with that entry or
// AppImage when there is one, else an app made from the file alone (an entry
// that is not Type=Application with a Name is none). Nothing for any other
// file. The app's icon is read.
std::optional<AppInfo> linuxAppFromFile(const std::filesystem::path &file, const LinuxRoots &roots);

// Whether a file name is one linuxAppFromFile takes.
bool isLinuxAppFileName(const std::string &name);

} // namespace engine
