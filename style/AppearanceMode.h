// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <array>
#include <optional>

class QSettings;

namespace style {

// The user's appearance choice; its identity is its raw value.
enum class AppearanceMode { system, light, dark };

inline constexpr std::array<AppearanceMode, 3> allAppearanceModes = {AppearanceMode::system, AppearanceMode::light,
                                                                     AppearanceMode::dark};
inline constexpr const char *kAppearanceKey = "BrushwickAppearance";

QString rawValue(AppearanceMode mode);
// Only an exact, case-sensitive raw value gives a mode.
std::optional<AppearanceMode> appearanceModeFromRaw(const QString &raw);

// The stored choice as text ("system" when the key is missing).
QString storedAppearanceRaw(const QSettings &settings);
// What a stored text means: "light" and "dark" force one, anything else
// (including unknown text) follows the system.
AppearanceMode effectiveAppearance(const QString &raw);

} // namespace style
