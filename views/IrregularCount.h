// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace views {

// A count with its words, `source` in Qt's plural form through the
// translators of `context`, where the English singular is more than a
// dropped "s" ("1 CATEGORY", "2 CATEGORIES"; "1 item moves", "2 items move"),
// which platform::countText cannot write. `source` is the English for any
// count but 1, `englishOne` the English for 1; both hold %n. Call sites mark
// `source` with QT_TRANSLATE_N_NOOP(context, source) so that lupdate finds it.
QString irregularCount(const char *context, const char *source, const char *englishOne, qsizetype n);

} // namespace views
