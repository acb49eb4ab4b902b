// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Unprivileged.h"

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

namespace fixtures {

bool amUnprivileged() {
    return ::geteuid() != 0;
}

bool canRunUnprivileged() {
    return amUnprivileged() || ::access("/usr/bin/setpriv", X_OK) == 0;
}

std::optional<std::string> runDisabledTestUnprivileged(const QString &fullTestName, const QString &variable,
                                                       const QString &value) {
    QProcess child;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(variable, value);
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments;
    if (!amUnprivileged())
        arguments << QStringLiteral("/usr/bin/setpriv") << QStringLiteral("--reuid=65534")
                  << QStringLiteral("--regid=65534") << QStringLiteral("--clear-groups");
    arguments << QCoreApplication::applicationFilePath() << QStringLiteral("--gtest_also_run_disabled_tests")
              << QStringLiteral("--gtest_filter=%1").arg(fullTestName);
    child.start(arguments.takeFirst(), arguments);
    if (!child.waitForFinished(120000))
        return "the unprivileged run did not finish";
    const std::string output = child.readAll().toStdString();
    if (child.exitCode() != 0 || output.find("[  PASSED  ] 1 test.") == std::string::npos)
        return output;
    return std::nullopt;
}

} // namespace fixtures
