// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>
#include <string>

namespace fixtures {

// Root ignores file permissions, so a test of a permission refusal runs its
// body as an unprivileged user: this binary again, under setpriv as uid
// 65534, filtered to the one disabled test `fullTestName` (for example
// "Suite.DISABLED_Body"), with `variable` set to `value` in its environment.
// Answers nothing when that ran and passed, else the reason. Callers skip
// when `canRunUnprivileged()` is false.
bool canRunUnprivileged();
bool amUnprivileged();
std::optional<std::string> runDisabledTestUnprivileged(const QString &fullTestName, const QString &variable,
                                                       const QString &value);

} // namespace fixtures
