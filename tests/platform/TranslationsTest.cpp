// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include <fstream>

namespace {
// Asks the application for the text afresh on each call, so the answer depends on the translators
// installed at that moment. With none installed, Qt returns the source text itself, which is why
// "CANCEL" doubles as the sign that nothing is loaded.
QString cancel() {
    return QCoreApplication::translate("views::ResultsView", "CANCEL");
}
} // namespace

// The first of the user's languages with a translation wins; English stops the search.
TEST(TranslationsTest, ChoosesTheFirstLanguageWithATranslation) {
    struct Row {
        QStringList uiLanguages;
        const char *chosen;
        const char *cancelText;
    };
    // An empty language stands for untranslated English. {"pt-BR", "es-MX"} passes over the first
    // entry and takes "es", while {"en-GB", "de"} ends at English although German has a catalogue.
    const std::vector<Row> rows = {
        {{"de-AT"}, "de", "ABBRECHEN"},
        {{"de_DE.UTF-8"}, "de", "ABBRECHEN"},
        {{"fr-CA", "de"}, "fr", "ANNULER"},
        {{"pt-BR", "es-MX"}, "es", "CANCELAR"},
        {{"en-GB", "de"}, "", "CANCEL"},
        {{"C"}, "", "CANCEL"},
        {{"POSIX"}, "", "CANCEL"},
        {{"xx"}, "", "CANCEL"},
        {{}, "", "CANCEL"},
        {{"", "-", "_"}, "", "CANCEL"},
        {{"../i18n/brushwick_de", "de/../de"}, "", "CANCEL"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.uiLanguages.join(u':').toStdString());
        const auto choice = platform::installTranslations(row.uiLanguages);
        EXPECT_EQ(choice.language, QString::fromLatin1(row.chosen));
        EXPECT_EQ(cancel(), QString::fromUtf8(row.cancelText));
        // Translators belong to the application, which outlives the row, so they are taken out
        // here. The check after it shows that the next row starts from the source texts.
        platform::removeTranslations();
        EXPECT_EQ(cancel(), QStringLiteral("CANCEL"));
    }
}

// Qt's own texts come along where the system has them (qt6-translations-l10n).
TEST(TranslationsTest, QtsOwnTranslationComesAlongWhereInstalled) {
    const QString qtBase = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFile::exists(qtBase))
        GTEST_SKIP() << "no " << qtBase.toStdString() << " (Debian qt6-translations-l10n)";
    EXPECT_TRUE(platform::installTranslations({QStringLiteral("de")}).qtBaseToo);
    platform::removeTranslations();
}

// A damaged catalogue is no translation, and the next language is tried.
TEST(TranslationsTest, ADamagedCatalogueLoadsNothing) {
    fixtures::TempDir dir;
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the catalogue is looked for.
    std::ofstream(dir.path() / "brushwick_de.qm") << "not a catalogue";
    // Creates an empty file, a second kind of damage. With both candidates unusable the chosen
    // language is empty.
    std::ofstream(dir.path() / "brushwick_fr.qm");
    const QString folder = QString::fromStdString(dir.path().native());
    EXPECT_EQ(platform::installTranslations({QStringLiteral("de"), QStringLiteral("fr")}, folder).language, QString());
    EXPECT_EQ(cancel(), QStringLiteral("CANCEL"));
    platform::removeTranslations();
}
