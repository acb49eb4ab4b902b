// SPDX-License-Identifier: GPL-3.0-or-later
// brushwick-cli: the command-line front end over the window's view model.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/MessageBytes.h"
#include "platform/Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
struct Main {
    Q_DECLARE_TR_FUNCTIONS(cli::Main)
};
} // namespace

int main(int argc, char **argv) {
    // Copied before Qt sees them, and gone once parsed: a trash of 100,000
    // paths holds them once.
    auto arguments = std::make_unique<std::vector<std::string>>(argv + 1, argv + argc);
    QCoreApplication application(argc, argv);
    // The same settings store as the window.
    QCoreApplication::setApplicationName(QStringLiteral("Brushwick"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRUSHWICK_VERSION));
    // Before any text is made: a usage error speaks the user's language too.
    platform::installSystemTranslations();
    const auto parsed = cli::parseCommandLine(*arguments);
    arguments.reset();
    if (parsed.error) {
        //: A usage error; %1 says what is wrong with the command typed.
        const QByteArray line = cli::messageWithBytes(Main::tr("%1 (see brushwick-cli --help)"), {*parsed.error});
        std::fprintf(stderr, "brushwick-cli: %s\n", line.constData());
        return cli::exitUsage;
    }
    return cli::runInvocation(parsed.invocation);
}
