// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ByteCountFormatter.h"

#include "platform/CountText.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>

namespace platform {

namespace {
constexpr const char *kContext = "platform::ByteCountFormatter";

struct Unit {
    const char *name;
    // The unit with its number, for the translators.
    const char *text;
    int decimals;
};
// Decimal units, as the file managers count: 1 KB is 1000 bytes.
constexpr std::array<Unit, 7> kUnits = {{
    {"bytes", nullptr, 0},
    //: A size: %1 is a number, KB a thousand bytes
    {"KB", QT_TRANSLATE_NOOP("platform::ByteCountFormatter", "%1 KB"), 0},
    //: A size: %1 is a number, MB a million bytes
    {"MB", QT_TRANSLATE_NOOP("platform::ByteCountFormatter", "%1 MB"), 1},
    //: A size: %1 is a number, GB a billion (10^9) bytes
    {"GB", QT_TRANSLATE_NOOP("platform::ByteCountFormatter", "%1 GB"), 2},
    //: A size: %1 is a number, TB 10^12 bytes
    {"TB", QT_TRANSLATE_NOOP("platform::ByteCountFormatter", "%1 TB"), 2},
    //: A size: %1 is a number, PB 10^15 bytes
    {"PB", QT_TRANSLATE_NOOP("platform::ByteCountFormatter", "%1 PB"), 2},
    //: A size: %1 is a number, EB 10^18 bytes
    {"EB", QT_TRANSLATE_NOOP("platform::ByteCountFormatter", "%1 EB"), 2},
}};

// The number without trailing zeros after `point` ("1.50" is "1.5", "2.00" is "2").
QString trimmed(QString number, const QString &point, const QString &zero) {
    if (number.contains(point)) {
        while (number.endsWith(zero))
            number.chop(zero.size());
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number;
}

// The magnitude's unit (at least KB) and its value in that unit.
std::pair<std::size_t, double> scaled(std::uint64_t magnitude) {
    std::size_t unit = 1;
    double value = double(magnitude) / 1000.0;
    while (unit + 1 < kUnits.size()) {
        const double scale = std::pow(10.0, kUnits[unit].decimals);
        // A value that rounds up to 1000 is shown in the next unit ("1 MB", not "1000 KB").
        if (std::round(value * scale) / scale < 1000.0)
            break;
        value /= 1000.0;
        ++unit;
    }
    return {unit, value};
}

// Magnitude as unsigned so that INT64_MIN does not overflow.
std::uint64_t magnitudeOf(std::int64_t bytes) {
    return bytes < 0 ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
}
} // namespace

QString formatByteCount(std::int64_t bytes) {
    if (bytes == 0)
        return QStringLiteral("Zero KB");
    const QString sign = bytes < 0 ? QStringLiteral("-") : QString();
    const std::uint64_t magnitude = magnitudeOf(bytes);
    if (magnitude < 1000)
        return sign + QString::number(magnitude) +
               (magnitude == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    const auto [unit, value] = scaled(magnitude);
    const QString number =
        trimmed(QString::number(value, 'f', kUnits[unit].decimals), QStringLiteral("."), QStringLiteral("0"));
    return sign + number + QLatin1Char(' ') + QLatin1String(kUnits[unit].name);
}

QString formatLocalByteCount(std::int64_t bytes) {
    if (bytes == 0) {
        //: The size of an empty file or folder
        return QCoreApplication::translate("platform::ByteCountFormatter", "Zero KB");
    }
    const QLocale locale;
    const QString sign = bytes < 0 ? locale.negativeSign() : QString();
    const std::uint64_t magnitude = magnitudeOf(bytes);
    if (magnitude < 1000)
        //: A size below a thousand bytes: %Ln is the number
        return sign + countText(kContext, QT_TRANSLATE_N_NOOP("platform::ByteCountFormatter", "%Ln byte(s)"),
                                qsizetype(magnitude));
    const auto [unit, value] = scaled(magnitude);
    const QString number =
        trimmed(locale.toString(value, 'f', kUnits[unit].decimals), locale.decimalPoint(), locale.zeroDigit());
    return sign + QCoreApplication::translate(kContext, kUnits[unit].text).arg(number);
}

} // namespace platform
