// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DateFormatting.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>

namespace platform {

namespace {
QString fromUnicode(const icu::UnicodeString &text) {
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}
} // namespace

QString formatMediumDate(const QDateTime &date) {
    if (!date.isValid())
        return {};
    // Building an ICU formatter costs far more than formatting; keep one per
    // thread (a DateFormat must not be shared between threads) and locale.
    thread_local std::unique_ptr<icu::DateFormat> formatter;
    thread_local std::string formatterLocale;
    const char *locale = icu::Locale::getDefault().getName();
    if (!formatter || formatterLocale != locale) {
        formatter.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale::getDefault()));
        formatterLocale = locale;
    }
    if (!formatter)
        return date.date().toString(Qt::ISODate);
    icu::UnicodeString out;
    formatter->format(static_cast<UDate>(date.toMSecsSinceEpoch()), out);
    return fromUnicode(out);
}

QString formatRelativeDate(const QDateTime &date, const QDateTime &now) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale::getDefault(), nullptr, UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    const qint64 seconds = date.secsTo(now);
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    const UDateDirection direction = seconds < 0 ? UDAT_DIRECTION_NEXT : UDAT_DIRECTION_LAST;
    struct Step {
        qint64 seconds;
        UDateRelativeUnit unit;
    };
    static constexpr Step steps[] = {
        {365 * 86400, UDAT_RELATIVE_YEARS}, {30 * 86400, UDAT_RELATIVE_MONTHS}, {7 * 86400, UDAT_RELATIVE_WEEKS},
        {86400, UDAT_RELATIVE_DAYS},        {3600, UDAT_RELATIVE_HOURS},        {60, UDAT_RELATIVE_MINUTES},
    };
    icu::UnicodeString out;
    for (const auto &step : steps) {
        if (magnitude >= step.seconds) {
            formatter.format(double(magnitude / step.seconds), direction, step.unit, out, status);
            return U_SUCCESS(status) ? fromUnicode(out) : QString();
        }
    }
    formatter.format(double(magnitude), direction, UDAT_RELATIVE_SECONDS, out, status);
    return U_SUCCESS(status) ? fromUnicode(out) : QString();
}

} // namespace platform
