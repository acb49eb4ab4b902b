// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace platform {

// True when a directory with this name is a package (bundle) that is shown
// and handled as one item: its contents are never listed on their own.
bool isPackageName(std::string_view name);

} // namespace platform
