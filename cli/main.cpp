// SPDX-License-Identifier: GPL-3.0-or-later
// brushwick-cli: the command-line front end over the window's view model.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "platform/Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    // The copy of the arguments goes once parsed: a trash of 100,000 paths holds them once.
    const auto parsed = cli::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "brushwick-cli: %s (see brushwick-cli --help)\n", parsed.error->c_str());
        return cli::exitUsage;
    }
    QCoreApplication application(argc, argv);
    // The same settings store as the window.
    QCoreApplication::setApplicationName(QStringLiteral("Brushwick"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRUSHWICK_VERSION));
    platform::installSystemTranslations();
    return cli::runInvocation(parsed.invocation);
}
