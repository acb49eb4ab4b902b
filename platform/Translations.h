// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The languages a program speaks, chosen once at its start: the first of the
// user's languages Brushwick has a translation for, or none (English, the
// language the texts are written in).
struct TranslationChoice {
    QString language;       // e.g. "de", empty when the texts stay English
    bool qtBaseToo = false; // Qt's own texts (standard dialogs) installed as well
};

// Tries each of the user's languages in order ("de-AT" falls back to "de");
// English, C and POSIX stop the search, so an English first choice keeps
// the program English even when a later language has a translation.
// `catalogueFolder` holds brushwick_<language>.qm (the embedded ones by default).
TranslationChoice installTranslations(const QStringList &uiLanguages,
                                      const QString &catalogueFolder = QStringLiteral(":/i18n"));

// The same for the desktop's languages (QLocale::system().uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
TranslationChoice installSystemTranslations();

// Takes back what installTranslations put in (tests switch languages).
void removeTranslations();

} // namespace platform
