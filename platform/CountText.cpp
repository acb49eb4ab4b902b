// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CountText.h"

#include <QCoreApplication>
#include <QLocale>

#include <limits>

namespace platform {

QString countText(const char *context, const char *source, qsizetype n) {
    const QString number = QString::number(n);
    const QString localNumber = QLocale().toString(n);
    QString english = QString::fromUtf8(source);
    english.replace(QLatin1String("%Ln"), localNumber);
    english.replace(QLatin1String("%n"), number);
    english.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
    english.replace(QLatin1String("(S)"), n == 1 ? QString() : QStringLiteral("S"));
    if (n > std::numeric_limits<int>::max())
        return english;
    // Untranslated, Qt answers the source with %n filled in ("1 item(s)").
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QLatin1String("%Ln"), localNumber);
    untranslated.replace(QLatin1String("%n"), number);
    const QString translated = QCoreApplication::translate(context, source, nullptr, int(n));
    return translated == untranslated ? english : translated;
}

QString countText(const char *context, const char *source, const char *englishOne, qsizetype n) {
    // Without a translator's form the answer is the source, %n filled in (it
    // has no "(s)" to drop): English then takes its own singular for 1.
    const QString text = countText(context, source, n);
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (n != 1 || text != untranslated)
        return text;
    return QString::fromUtf8(englishOne).replace(QLatin1String("%n"), QString::number(n));
}

} // namespace platform
