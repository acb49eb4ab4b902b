// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char *defaultElevationProgram = "/usr/bin/pkexec";

// The argument vector of the administrator move, argv[0] first:
// pkexec --disable-internal-agent /usr/bin/mv -T -n -- SRC DEST.
// Each path is one argument, byte for byte; no shell ever reads it, and "--"
// keeps a name that starts with a dash from being read as an option.
std::vector<std::string> adminMoveArguments(const std::filesystem::path &src, const std::filesystem::path &dest,
                                            const std::filesystem::path &program = defaultElevationProgram);

struct AdminMoveOutcome {
    bool moved = false;  // nothing at src and something at dest, checked on disk afterwards
    int exitStatus = -1; // the program's exit status; 126 a dismissed dialog, 127 not authorised or
                         // no agent; -1 when it was not run
};

// Moves `src` to `dest` with administrator rights after the system's
// authentication dialog. Blocks the calling thread until the program ends;
// call it off the main thread. Refuses up front (nothing run) when either
// path is relative, `src` is missing, something already stands at `dest`
// (never replaced, never moved into), or `program` is not executable.
// When `dest` lies in a trash files/ folder its .trashinfo is written first
// and removed again when the move did not happen.
AdminMoveOutcome moveWithAdminPrivileges(const std::filesystem::path &src, const std::filesystem::path &dest,
                                         const std::filesystem::path &program = defaultElevationProgram);

} // namespace platform
