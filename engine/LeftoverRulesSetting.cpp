// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LeftoverRulesSetting.h"

#include "platform/Defaults.h"

namespace engine {

namespace {
const QString kLeftoverRulesKey = QStringLiteral("BrushwickLeftoverRules");
} // namespace

std::optional<LeftoverRulesChoice> leftoverRulesChoiceFromName(std::string_view name) {
    if (name == "automatic")
        return LeftoverRulesChoice::automatic;
    if (name == "all")
        return LeftoverRulesChoice::all;
    return std::nullopt;
}

const char *leftoverRulesChoiceName(LeftoverRulesChoice choice) {
    return choice == LeftoverRulesChoice::all ? "all" : "automatic";
}

LeftoverRulesChoice storedLeftoverRulesChoice() {
    const auto value = platform::Defaults::value(kLeftoverRulesKey);
    if (!value || value->typeId() != QMetaType::QString)
        return LeftoverRulesChoice::automatic;
    return leftoverRulesChoiceFromName(value->toString().toStdString()).value_or(LeftoverRulesChoice::automatic);
}

void storeLeftoverRulesChoice(LeftoverRulesChoice choice) {
    platform::Defaults::setValue(kLeftoverRulesKey, QString::fromLatin1(leftoverRulesChoiceName(choice)));
}

} // namespace engine
