// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef BRUSHWICK_UPDATE_CHECK
#define BRUSHWICK_UPDATE_CHECK 1
#endif

namespace shell {

// Whether this build offers the update check (the BRUSHWICK_UPDATE_CHECK
// build option). A distribution's build leaves it out: its updates come from
// the package manager, and the program never asks the web site.
inline constexpr bool kUpdateCheckBuilt = BRUSHWICK_UPDATE_CHECK != 0;

} // namespace shell
