#pragma once
#include "cli/CommandLine.h"

namespace cli {

// The --help text of `command`; Command::none gives the overview.
const char *helpText(Command command);

} // namespace cli
