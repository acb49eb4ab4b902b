// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace shell {

// Shows `item` selected in the desktop's file manager (the FileManager1 D-Bus
// service); without one, opens the folder that holds it. Never blocks on the
// file manager and reports nothing back.
void revealInFileBrowser(const std::filesystem::path &item);

} // namespace shell
