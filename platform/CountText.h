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

} // namespace platform
