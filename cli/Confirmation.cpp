// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Confirmation.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace cli {

Consent askConsent(const QString &question, bool yes) {
    if (yes)
        return Consent::granted;
    if (!::isatty(STDIN_FILENO))
        return Consent::noTerminal;
    std::fprintf(stderr, "%s [y/N] ", question.toUtf8().constData());
    std::fflush(stderr);
    std::string answer;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        answer.push_back(char(c));
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes" ? Consent::granted : Consent::declined;
}

} // namespace cli
