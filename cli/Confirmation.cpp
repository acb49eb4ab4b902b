// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Confirmation.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

namespace cli {

namespace {
struct Confirmation {
    Q_DECLARE_TR_FUNCTIONS(cli::Confirmation)
};
} // namespace

QString consentPrompt(const QString &question) {
    //: A yes/no question on the terminal; %1 is the question. y is the answer
    //: that agrees, N (the default, in capitals) the one that declines: use the
    //: letters of the translated "y" and "n" answers.
    return Confirmation::tr("%1 [y/N]").arg(question);
}

bool meansYes(const QString &answer) {
    if (answer == u"y" || answer == u"Y" || answer == u"yes" || answer == u"Yes")
        return true;
    if (answer.isEmpty())
        return false;
    //: The short answer that agrees at a [y/N] prompt, as in its translation
    //: ("j" in German). The English y and yes are accepted as well.
    const QString shortYes = Confirmation::tr("y", "answer to a yes/no prompt");
    //: The whole word that agrees at a [y/N] prompt ("ja" in German).
    const QString longYes = Confirmation::tr("yes", "answer to a yes/no prompt");
    // Untranslated, the English answers above are the whole list.
    for (const auto &[accepted, source] :
         {std::pair{shortYes, QStringLiteral("y")}, std::pair{longYes, QStringLiteral("yes")}}) {
        if (!accepted.isEmpty() && accepted != source && answer.compare(accepted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

Consent askConsent(const QString &question, bool yes) {
    if (yes)
        return Consent::granted;
    if (!::isatty(STDIN_FILENO))
        return Consent::noTerminal;
    std::fprintf(stderr, "%s ", consentPrompt(question).toUtf8().constData());
    std::fflush(stderr);
    std::string answer;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        answer.push_back(char(c));
    return meansYes(QString::fromLocal8Bit(answer)) ? Consent::granted : Consent::declined;
}

} // namespace cli
