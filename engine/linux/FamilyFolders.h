// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/FileCategory.h"
#include "engine/linux/LinuxRoots.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace engine {

// Where a desktop family keeps its apps' files inside folders of its own,
// for an app whose program or desktop id carries the family's prefix:
// Xfce's ~/.config/xfce4/<rest>/ (xfce4-terminal: terminal) and its
// settings channel xfconf/xfce-perchannel-xml/<name>.xml; KDE's
// kxmlgui5/<name>, <name>staterc and kde.org/UserFeedback.<id>.conf. The
// family folders themselves are never among them. What may be there, not
// what is: the caller looks.
std::vector<std::pair<std::filesystem::path, FileCategory>> familyPaths(const AppInfo &app, const LinuxRoots &roots);

} // namespace engine
