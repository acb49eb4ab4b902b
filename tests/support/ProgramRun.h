// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Header only: it reports through GoogleTest, which the fixture library
// (also built for the tools) does not link.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace fixtures {

// What a program run by a test did.
struct ProgramRun {
    int exitCode = -1; // -1 when it did not end by itself (crashed, killed)
    QByteArray out, err;
};

// The same with its output read as UTF-8, for tests that look for words.
struct ProgramText {
    ProgramText(const ProgramRun &run)
        : exitCode(run.exitCode), out(QString::fromUtf8(run.out)), err(QString::fromUtf8(run.err)) {}
    int exitCode;
    QString out, err;
};

struct ProgramOptions {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString folder;   // the working folder; the test's own when empty
    QByteArray input; // standard input is a pipe that gives this, then ends: never a terminal
    int timeoutMs = 300000;
};

// Runs `program` and waits for it to end; a failed start or a timeout fails the test.
inline ProgramRun runProgram(const QString &program, const QStringList &args, const ProgramOptions &options) {
    QProcess process;
    process.setProcessEnvironment(options.environment);
    if (!options.folder.isEmpty())
        process.setWorkingDirectory(options.folder);
    process.start(program, args);
    EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
    process.write(options.input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(options.timeoutMs)) << program.toStdString();
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The brushwick-cli the tests run: $BRUSHWICK_CLI, else the one this build
// made (known to the command-line tests only).
inline QString cliProgram() {
#ifdef BRUSHWICK_CLI_BUILT
    return qEnvironmentVariable("BRUSHWICK_CLI", QStringLiteral(BRUSHWICK_CLI_BUILT));
#else
    return qEnvironmentVariable("BRUSHWICK_CLI");
#endif
}

} // namespace fixtures
