// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>

namespace platform {

// The medium date style of the user's locale, without a time
// ("Dec 16, 2026" in en_US). ICU does the formatting.
QString formatMediumDate(const QDateTime &date);

// The abbreviated relative date ("5 min. ago", "2 days ago") of `date`
// seen from `now`.
QString formatRelativeDate(const QDateTime &date, const QDateTime &now);

} // namespace platform
