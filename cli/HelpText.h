// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CommandLine.h"
#include "engine/Layout.h"

#include <QString>

#include <optional>

namespace cli {

// The --help text of `command` in the user's language; Command::none gives
// the overview.
QString helpText(Command command);
// The same in the words of `layout`: applications, desktop entries and
// application ids in the Linux layout; the macOS texts above otherwise.
// With `columns` (a terminal's), lines wider than that are wrapped at blanks.
QString helpText(Command command, engine::Layout layout, std::optional<qsizetype> columns = std::nullopt);

} // namespace cli
