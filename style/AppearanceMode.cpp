// SPDX-License-Identifier: GPL-3.0-or-later
#include "style/AppearanceMode.h"

#include <QSettings>

namespace style {

QString rawValue(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::system:
        return QStringLiteral("system");
    case AppearanceMode::light:
        return QStringLiteral("light");
    case AppearanceMode::dark:
        return QStringLiteral("dark");
    }
    return QStringLiteral("system");
}

std::optional<AppearanceMode> appearanceModeFromRaw(const QString &raw) {
    for (const AppearanceMode mode : allAppearanceModes) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

QString storedAppearanceRaw(const QSettings &settings) {
    return settings.value(QLatin1String(kAppearanceKey), QStringLiteral("system")).toString();
}

AppearanceMode effectiveAppearance(const QString &raw) {
    return appearanceModeFromRaw(raw).value_or(AppearanceMode::system);
}

} // namespace style
