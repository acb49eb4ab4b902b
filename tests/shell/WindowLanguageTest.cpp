// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started offscreen with a language in its environment.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

// The program takes the desktop's language from the environment, as the
// desktop starts it: LANGUAGE first, whatever LANG says.
TEST(WindowLanguageTest, TheWindowFollowsTheDesktopsLanguage) {
    // An empty language stands for an environment without LANGUAGE. Each expected text keeps the &
    // that marks a menu's shortcut letter. "fr_FR:en" must reach the French titles in spite of its
    // territory, and "en_GB:de" must stay English: the first entry wins, and the German after it
    // is not picked up.
    const std::vector<std::pair<QString, QString>> rows = {
        {QString(), QStringLiteral("&File|&Edit|&View|&Help")},
        {QStringLiteral("de"), QStringLiteral("&Datei|&Bearbeiten|&Ansicht|&Hilfe")},
        {QStringLiteral("fr_FR:en"), QStringLiteral("&Fichier|É&dition|&Affichage|Aid&e")},
        {QStringLiteral("es"), QStringLiteral("&Archivo|&Editar|&Ver|A&yuda")},
        {QStringLiteral("en_GB:de"), QStringLiteral("&File|&Edit|&View|&Help")},
    };
    for (const auto &[language, menus] : rows) {
        SCOPED_TRACE(language.toStdString());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // LC_ALL outranks LANG, so a value inherited from the machine would defeat the fixed LANG
        // set next.
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // The copy of the system environment may carry the developer's own LANGUAGE, which would
        // decide the first row if it were left in.
        if (language.isEmpty())
            environment.remove(QStringLiteral("LANGUAGE"));
        else
            environment.insert(QStringLiteral("LANGUAGE"), language);
        const auto run = fixtures::runProgram(QStringLiteral(BRUSHWICK_WINDOW_PROBE), {},
                                              {.environment = environment, .timeoutMs = 60000});
        const fixtures::ProgramText text(run);
        EXPECT_EQ(run.exitCode, 0) << text.err.toStdString();
        // The closing newline makes the match cover the end of the line, so an extra menu after
        // the fourth fails too.
        EXPECT_TRUE(text.out.contains(QStringLiteral("menus: ") + menus + u'\n')) << text.out.toStdString();
    }
}
