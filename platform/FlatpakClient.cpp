#include "platform/FlatpakClient.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <climits>

namespace platform {

struct FlatpakClient::Run {
    FlatpakOutcome outcome;
    QString out;
};

namespace {
// flatpak's last "error: ..." line, without the prefix; else its last line.
QString errorText(const QString &err) {
    QString last;
    for (const QString &raw : err.split(u'\n', Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("error:"), Qt::CaseInsensitive))
            last = line.mid(6).trimmed();
        else if (last.isEmpty() && !line.isEmpty())
            last = line;
    }
    return last;
}

FlatpakOutcome::Failure failureOf(const QString &text) {
    using F = FlatpakOutcome::Failure;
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

FlatpakClient::FlatpakClient(QString program, std::chrono::milliseconds deadline)
    : program_(std::move(program)), deadline_(deadline) {}

FlatpakClient::Run FlatpakClient::run(const FlatpakInstallation &installation, const QStringList &args) const {
    using F = FlatpakOutcome::Failure;
    QProcess process;
    auto env = QProcessEnvironment::systemEnvironment();
    const QString path = QString::fromStdString(installation.path.native());
    if (installation.user && !path.isEmpty())
        env.insert(QStringLiteral("FLATPAK_USER_DIR"), path);
    else if (!installation.user && !path.isEmpty() && path != QStringLiteral("/var/lib/flatpak"))
        env.insert(QStringLiteral("FLATPAK_SYSTEM_DIR"), path);
    // flatpak's own messages, untranslated, so that their kind can be told.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program_, QStringList{installation.option()} + args);
    if (!process.waitForStarted(int(std::min<std::chrono::milliseconds::rep>(deadline_.count(), 30000))))
        return {{F::noFlatpak, QStringLiteral("Flatpak is not installed on this system (the flatpak program could "
                                              "not be started).")},
                {}};
    if (!process.waitForFinished(int(std::min<std::chrono::milliseconds::rep>(deadline_.count(), INT_MAX)))) {
        process.kill();
        process.waitForFinished(5000);
        return {{F::timedOut, QStringLiteral("flatpak did not finish in time.")}, {}};
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {{}, out};
    const QString text = errorText(QString::fromUtf8(process.readAllStandardError()));
    const F failure = failureOf(text);
    QString message = text.isEmpty() ? QStringLiteral("flatpak failed (exit status %1).").arg(process.exitCode())
                                     : QStringLiteral("flatpak said: %1").arg(text);
    if (failure == F::notAuthorized)
        message = QStringLiteral("Authorisation was refused (%1).").arg(text);
    return {{failure, message}, out};
}

FlatpakAppInfo FlatpakClient::info(const FlatpakInstallation &installation, const QString &appId) const {
    FlatpakAppInfo info;
    // "app/ID": never a runtime of the same name; "--": the id is never an option.
    const QString app = QStringLiteral("app/") + appId;
    const Run ref =
        run(installation, {QStringLiteral("info"), QStringLiteral("--show-ref"), QStringLiteral("--"), app});
    if (!ref.outcome.ok()) {
        info.outcome = ref.outcome;
        return info;
    }
    info.ref = ref.out.trimmed();
    // The remote is a nicety for the reinstall command: without it, flatpak asks.
    const Run origin =
        run(installation, {QStringLiteral("info"), QStringLiteral("--show-origin"), QStringLiteral("--"), app});
    if (origin.outcome.ok())
        info.origin = origin.out.trimmed();
    return info;
}

FlatpakOutcome FlatpakClient::remove(const FlatpakInstallation &installation, const QString &appId) const {
    return run(installation, {QStringLiteral("uninstall"), QStringLiteral("--app"), QStringLiteral("--noninteractive"),
                              QStringLiteral("-y"), QStringLiteral("--"), appId})
        .outcome;
}

} // namespace platform
