// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// How a home is laid out: the macOS library folders and bundles, or the
// Linux desktop's XDG folders and desktop entries.
enum class Layout { macos, linuxDesktop };

// What the user chose: the automatic choice, or one layout forced.
enum class LayoutChoice { automatic, macos, linuxDesktop };

// "automatic", "macos" or "linux" (the names of the setting and of --layout).
std::optional<LayoutChoice> layoutChoiceFromName(std::string_view name);
const char *layoutChoiceName(LayoutChoice choice);

// The macOS layout when `home` has a Library folder holding at least one of
// the macOS layout's library folders, otherwise the Linux layout.
Layout automaticLayout(const std::filesystem::path &home);
Layout resolveLayout(LayoutChoice choice, const std::filesystem::path &home);

// The stored setting ("BrushwickLayout" in the defaults store); automatic when
// absent or unreadable. The preferences window reads and writes it here.
LayoutChoice storedLayoutChoice();
void storeLayoutChoice(LayoutChoice choice);

// What the preferences call when the user picks a layout: the choice is
// stored, and the answer says whether it differs from the layout `inEffect`
// (the window's locations keep their layout until Brushwick starts again, as
// scans, the trash and undo hold its folders).
bool chooseLayout(LayoutChoice choice, Layout inEffect, const std::filesystem::path &home);

} // namespace engine
