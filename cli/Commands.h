// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CommandLine.h"

namespace cli {

// Exit statuses of every command.
inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1; // nothing found, a failed or declined move
inline constexpr int exitUsage = 2;

// Runs a parsed invocation (help and version included) inside the running
// QCoreApplication; answers the exit status.
int runInvocation(const Invocation &invocation);

} // namespace cli
