// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ByteCountFormatter.h"

#include <array>
#include <cmath>

namespace platform {

namespace {
struct Unit {
    const char *name;
    int decimals;
};
constexpr std::array<Unit, 7> kUnits = {{
    {"bytes", 0},
    {"KB", 0},
    {"MB", 1},
    {"GB", 2},
    {"TB", 2},
    {"PB", 2},
    {"EB", 2},
}};

QString formatInUnit(double magnitude, int decimals, const char *unit) {
    QString number = QString::number(magnitude, 'f', decimals);
    if (number.contains(QLatin1Char('.'))) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    return number + QLatin1Char(' ') + QLatin1String(unit);
}
} // namespace

QString formatByteCount(std::int64_t bytes) {
    if (bytes == 0)
        return QStringLiteral("Zero KB");
    const QString sign = bytes < 0 ? QStringLiteral("-") : QString();
    // Magnitude as unsigned so that INT64_MIN does not overflow.
    const std::uint64_t magnitude =
        bytes < 0 ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    if (magnitude < 1000)
        return sign + QString::number(magnitude) +
               (magnitude == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));

    size_t unit = 1;
    double value = double(magnitude) / 1000.0;
    while (unit + 1 < kUnits.size()) {
        const double scale = std::pow(10.0, kUnits[unit].decimals);
        // A value that rounds up to 1000 is shown in the next unit ("1 MB", not "1000 KB").
        if (std::round(value * scale) / scale < 1000.0)
            break;
        value /= 1000.0;
        ++unit;
    }
    return sign + formatInUnit(value, kUnits[unit].decimals, kUnits[unit].name);
}

} // namespace platform
