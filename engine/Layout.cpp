// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Layout.h"

#include "engine/Locations.h"
#include "platform/Defaults.h"
#include "platform/FileSystem.h"

#include <array>
#include <utility>

namespace engine {

namespace {
const QString kLayoutKey = QStringLiteral("BrushwickLayout");

constexpr std::array<std::pair<LayoutChoice, const char *>, 3> kNames = {{
    {LayoutChoice::automatic, "automatic"},
    {LayoutChoice::macos, "macos"},
    {LayoutChoice::linuxDesktop, "linux"},
}};
} // namespace

std::optional<LayoutChoice> layoutChoiceFromName(std::string_view name) {
    for (const auto &[choice, text] : kNames) {
        if (name == text)
            return choice;
    }
    return std::nullopt;
}

const char *layoutChoiceName(LayoutChoice choice) {
    for (const auto &[value, text] : kNames) {
        if (value == choice)
            return text;
    }
    return "automatic";
}

Layout automaticLayout(const std::filesystem::path &home) {
    for (const auto &entry : Locations::forHome(home).categoryPaths) {
        for (const auto &folder : entry.folders) {
            if (platform::isDirectory(folder))
                return Layout::macos;
        }
    }
    return Layout::linuxDesktop;
}

Layout resolveLayout(LayoutChoice choice, const std::filesystem::path &home) {
    switch (choice) {
    case LayoutChoice::macos:
        return Layout::macos;
    case LayoutChoice::linuxDesktop:
        return Layout::linuxDesktop;
    case LayoutChoice::automatic:
        break;
    }
    return automaticLayout(home);
}

LayoutChoice storedLayoutChoice() {
    const auto value = platform::Defaults::value(kLayoutKey);
    if (!value || value->typeId() != QMetaType::QString)
        return LayoutChoice::automatic;
    return layoutChoiceFromName(value->toString().toStdString()).value_or(LayoutChoice::automatic);
}

void storeLayoutChoice(LayoutChoice choice) {
    platform::Defaults::setValue(kLayoutKey, QString::fromLatin1(layoutChoiceName(choice)));
}

bool chooseLayout(LayoutChoice choice, Layout inEffect, const std::filesystem::path &home) {
    storeLayoutChoice(choice);
    return resolveLayout(choice, home) != inEffect;
}

} // namespace engine
