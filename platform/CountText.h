// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

// A count with its noun, `source` in Qt's plural form ("%n item(s)") through
// the translators of `context`. When no translator gives a form, English:
// "(s)" (or "(S)" in capitals) is dropped for 1 and written "s" otherwise,
// so "1 item", "2 items". "%Ln" is the count in QLocale()'s digits and
// separators ("1.234 Elemente" in German). Call sites mark `source` with
// QT_TRANSLATE_N_NOOP(context, source) so that lupdate finds it.
QString countText(const char *context, const char *source, qsizetype n);

// The same where the English singular is more than a dropped "s" ("1
// CATEGORY", "2 CATEGORIES"; "1 item moves", "2 items move"): `source` is the
// English for any count but 1, `englishOne` the English for 1; both may hold %n.
QString countText(const char *context, const char *source, const char *englishOne, qsizetype n);

} // namespace platform
