// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CommandLine.h"
#include "engine/Layout.h"

namespace cli {

// The --help text of `command`; Command::none gives the overview.
const char *helpText(Command command);
// The same in the words of `layout`: applications, desktop entries and
// application ids in the Linux layout; the macOS texts above otherwise.
const char *helpText(Command command, engine::Layout layout);

} // namespace cli
