// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Why dpkg's status says `package` must stay: marked essential, or of
// priority required or important. Nothing when it may go, or when the
// package is not in the status file at all (PackageKit then decides).
std::optional<QString> packageProtection(const std::filesystem::path &dpkgAdmin, const std::string &package);

} // namespace engine
