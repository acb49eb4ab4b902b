// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace cli {

enum class Consent { granted, declined, noTerminal };

// Asks on the terminal before a move to the Trash. `--yes` grants at once;
// without it, input that is not a terminal is refused rather than read, so a
// pipe or a script can never answer for the user.
Consent askConsent(const QString &question, bool yes);

// The question as asked, with the answers it takes ("... [y/N]").
QString consentPrompt(const QString &question);

// Whether an answer typed to the prompt agrees: the language's own yes
// (either case) and always the English y, Y, yes and Yes; anything else,
// an empty answer included, declines.
bool meansYes(const QString &answer);

} // namespace cli
