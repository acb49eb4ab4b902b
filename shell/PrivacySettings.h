// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QUrl>

#include <optional>

namespace shell {

// The settings page that grants the program access to other applications'
// files (Full Disk Access on macOS); nothing on a platform without one.
std::optional<QUrl> fullDiskAccessSettingsUrl();

} // namespace shell
