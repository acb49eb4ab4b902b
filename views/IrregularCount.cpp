// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/IrregularCount.h"

#include "platform/CountText.h"

namespace views {

QString irregularCount(const char *context, const char *source, const char *englishOne, qsizetype n) {
    // countText answers the source itself, %n filled in, when no translator
    // gives a form (the source has no "(s)" to drop).
    const QString text = platform::countText(context, source, n);
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (n != 1 || text != untranslated)
        return text;
    return QString::fromUtf8(englishOne).replace(QLatin1String("%n"), QString::number(n));
}

} // namespace views
