// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FlatpakClient.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <climits>

namespace platform {

// Runs the flatpak program once per question or action and turns its exit code and messages into a
// removal outcome. A check asks for the app's ref first and for its remote only if that succeeded,
// then fills in the handle that a later removal passes back to flatpak. Each call blocks its
// thread until the program ends or the deadline passes. This struct carries one run's result: the
// outcome, and the standard output that the check reads its answers from.
struct FlatpakClient::Run {
    RemovalOutcome outcome;
    QString out;
};

namespace {
// flatpak's last "error: ..." line, without the prefix; else its last line.
QString errorText(const QString &err) {
    QString last;
    for (const QString &raw : err.split(u'\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        // The six characters cut off are "error:" itself, so "error: app not installed" becomes
        // "app not installed". A later error line replaces an earlier one, since the last usually
        // names the final cause.
        if (line.startsWith(QStringLiteral("error:"), Qt::CaseInsensitive))
            last = line.mid(6).trimmed();
        else if (last.isEmpty() && !line.isEmpty())
            last = line;
    }
    return last;
}

// Sorts a failure by flatpak's English wording, which holds only because run() sets LC_ALL. Text
// that matches nothing, an empty one included, is a plain failure.
RemovalFailure failureOf(const QString &text) {
    using F = RemovalFailure;
    if (text.contains(QStringLiteral("not installed"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("No installed refs"), Qt::CaseInsensitive))
        return F::notInstalled;
    if (text.contains(QStringLiteral("not authorized"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("not allowed"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("AccessDenied"), Qt::CaseInsensitive))
        return F::notAuthorized;
    return F::failed;
}
} // namespace

FlatpakClient::FlatpakClient(FlatpakInstallation installation, QString program, std::chrono::milliseconds deadline)
    : installation_(std::move(installation)), program_(std::move(program)), deadline_(deadline) {}

// Waits for the program in the calling thread. Whatever happens, the result comes back as a value:
// not started is noService, too slow is timedOut, and any other bad end is sorted by failureOf
// from the error text.
FlatpakClient::Run FlatpakClient::run(const QStringList &args) const {
    using F = RemovalFailure;
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    const QString path = QString::fromStdString(installation_.path.native());
    // A path that is empty, or the system default, sets no variable, so flatpak then falls back on
    // its own choice or on what the environment already holds.
    if (installation_.user && !path.isEmpty())
        env.insert(QStringLiteral("FLATPAK_USER_DIR"), path);
    else if (!installation_.user && !path.isEmpty() && path != QStringLiteral("/var/lib/flatpak"))
        env.insert(QStringLiteral("FLATPAK_SYSTEM_DIR"), path);
    // flatpak's own messages, untranslated, so that their kind can be told.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    // With the null device as input, a question from flatpak meets end of file at once instead of
    // waiting for an answer until the deadline.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program_, QStringList{installation_.option()} + args);
    // The wait takes an int in milliseconds, so the deadline is capped before the cast. Starting
    // gets at most 30 s: a deadline of 600000 ms waits 30000 here and up to 600000 below.
    if (!process.waitForStarted(int(std::min<std::chrono::milliseconds::rep>(deadline_.count(), 30000))))
        return {{F::noService, process.errorString()}, {}};
    if (!process.waitForFinished(int(std::min<std::chrono::milliseconds::rep>(deadline_.count(), INT_MAX)))) {
        process.kill();
        // Gives the killed process time to be collected before `process` is destroyed. Its partial
        // output is dropped.
        process.waitForFinished(5000);
        return {{F::timedOut, {}}, {}};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // A crash can leave an exit code that means nothing, so the way it ended is tested as well as
    // the code.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {{}, out};
    const QString text = errorText(QString::fromUtf8(process.readAllStandardError()));
    return {{failureOf(text), text}, out};
}

RemovalCheck FlatpakClient::check(const QString &appId) const {
    RemovalCheck check;
    // "app/ID": never a runtime of the same name; "--": the id is never an option.
    const QString app = QStringLiteral("app/") + appId;
    const Run ref = run({QStringLiteral("info"), QStringLiteral("--show-ref"), QStringLiteral("--"), app});
    check.outcome = ref.outcome;
    if (!check.outcome.ok())
        return check;
    // The output ends in a newline, which must not become part of the ref.
    const QString fullRef = ref.out.trimmed();
    // Set only once the app was found. remove() hands this value to flatpak, so it needs a check
    // whose outcome was ok.
    check.handle = appId;
    // flatpak uninstall takes the app alone; its runtime stays.
    check.takes = {fullRef.isEmpty() ? appId : fullRef};
    // The remote is a nicety for the reinstall command: without it, flatpak asks.
    const Run origin = run({QStringLiteral("info"), QStringLiteral("--show-origin"), QStringLiteral("--"), app});
    if (origin.outcome.ok())
        check.source = origin.out.trimmed();
    return check;
}

// Acts on the check's handle alone and does not ask again whether the app is there. An app removed
// in between shows up through flatpak's own error. The progress callback is not called.
RemovalOutcome FlatpakClient::remove(const RemovalCheck &check, const Progress &) const {
    return run({QStringLiteral("uninstall"), QStringLiteral("--app"), QStringLiteral("--noninteractive"),
                QStringLiteral("-y"), QStringLiteral("--"), check.handle})
        .outcome;
}

} // namespace platform
