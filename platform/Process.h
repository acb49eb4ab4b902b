// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace platform {

// Runs `args` (argv[0] is the program: a path, or a name looked up in PATH
// when it has no slash) without a shell, with standard input, output and
// error on /dev/null, and waits for it. Answers the exit status, or -1 when
// it could not start or did not exit normally. posix_spawn rather than
// QProcess: QProcess takes QString arguments, which cannot carry a file name
// that is not valid UTF-8.
int runSilently(const std::vector<std::string> &args);

} // namespace platform
