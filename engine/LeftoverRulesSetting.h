// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Which leftover rules the Linux layout runs: those the system lets it trust
// ("automatic"), or every rule even where a container shares the host's home
// ("all"), for a user who knows the host has no apps of its own.
enum class LeftoverRulesChoice { automatic, all };

// "automatic" or "all" (the names of the setting and of --leftover-rules).
std::optional<LeftoverRulesChoice> leftoverRulesChoiceFromName(std::string_view name);
const char *leftoverRulesChoiceName(LeftoverRulesChoice choice);

// The stored setting ("BrushwickLeftoverRules" in the defaults store);
// automatic when absent or unreadable.
LeftoverRulesChoice storedLeftoverRulesChoice();
void storeLeftoverRulesChoice(LeftoverRulesChoice choice);

} // namespace engine
