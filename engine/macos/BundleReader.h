// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"

#include <QImage>

#include <filesystem>
#include <optional>

namespace engine {

// Reads an application bundle's identity: nothing when `bundle` is not a
// folder, has no readable Contents/Info.plist, or has no string identifier.
// The name is the localised CFBundleDisplayName, else CFBundleName, else the
// bundle's file name without its extension.
// Decoding an icon is the costly part of reading a bundle: with `withIcon`
// false the result has no icon, to be read later with bundleIconImage.
std::optional<AppInfo> appInfoFromBundle(const std::filesystem::path &bundle, bool withIcon = true);

// The icon appInfoFromBundle gives a bundle: its own, else the generic one.
// Safe on any thread.
QImage bundleIconImage(const std::filesystem::path &bundle);

// Only the identifier of the bundle at `bundle` (cheaper than a whole AppInfo:
// no icon, no localisation); nothing when appInfoFromBundle would give nothing.
std::optional<QString> bundleIdentifier(const std::filesystem::path &bundle);

} // namespace engine
