// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/ScanContext.h"

namespace engine {

// The wide search for one application: whole folder trees of the library,
// the Trash and Documents, names that start with or merely contain the
// application's identity. Hidden entries and package contents are never
// matched, though they count in the size of a folder found around them.
// Each path is returned once, under the first group that reaches it.
GroupedResults runDeepScan(const AppInfo &app, const ScanContext &context);

} // namespace engine
