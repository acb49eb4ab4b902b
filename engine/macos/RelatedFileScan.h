// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/ScanContext.h"

namespace engine {

// The standard scan of one application: the top level of every library
// folder, entries whose names belong to the application, and the bundle
// itself appended under `other`. Runs on the caller's thread. When cancelled
// it answers the categories completed so far, without the bundle item.
GroupedResults runRelatedFileScan(const AppInfo &app, const ScanContext &context);

} // namespace engine
