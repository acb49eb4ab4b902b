// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FlatpakSystem.h"

#include "tests/support/PackageKitSystem.h"
#include "tests/support/XdgFolders.h"

#include <QProcess>
#include <QStandardPaths>

#include <fstream>

namespace fs = std::filesystem;

namespace fixtures {

namespace {
QString q(const fs::path &path) {
    return QString::fromStdString(path.native());
}

void write(const fs::path &path, const std::string &text, bool executable = false) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    if (executable)
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
}
} // namespace

std::optional<std::string> FlatpakSystem::whyUnavailable() {
    if (QStandardPaths::findExecutable(QStringLiteral("flatpak")).isEmpty())
        return "flatpak is not installed (scripts/install-deps.sh installs it)";
    return std::nullopt;
}

QProcessEnvironment FlatpakSystem::environment() const {
    auto env = XdgFolders::below(home()).environment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
    env.insert(QStringLiteral("FLATPAK_USER_DIR"), q(userInstallation()));
    // Nothing of the machine's own installations.
    env.insert(QStringLiteral("FLATPAK_SYSTEM_DIR"),
               q(scope_ == Scope::system ? systemInstallation() : root_ / "no-system-installation"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

engine::Locations FlatpakSystem::locations() const {
    return PackageKitSystem::locationsWithHome(home());
}

std::optional<QString> FlatpakSystem::flatpak(const QStringList &args, std::string *why) const {
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(q(root_));
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("flatpak"), args);
    const bool done = process.waitForStarted() && process.waitForFinished(120000);
    if (done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString::fromUtf8(process.readAllStandardOutput());
    if (why)
        *why = "flatpak " + args.join(u' ').toStdString() + ": " +
               QString::fromUtf8(process.readAllStandardError()).trimmed().toStdString();
    return std::nullopt;
}

QString FlatpakSystem::scopeOption() const {
    return scope_ == Scope::user ? QStringLiteral("--user") : QStringLiteral("--system");
}

FlatpakSystem::FlatpakSystem(fs::path root, Scope scope) : root_(std::move(root)), scope_(scope) {
    fs::create_directories(home());
    const auto arch = flatpak({QStringLiteral("--default-arch")}, &startError_);
    if (!arch)
        return;
    const std::string platform = runtimeId;
    const fs::path runtime = root_ / "runtime", app = root_ / "app", repo = root_ / "repo";
    // A runtime is a folder with metadata, files/ and usr/: flatpak runs nothing of it here.
    write(runtime / "metadata",
          "[Runtime]\nname=" + platform + "\nruntime=" + platform + "/" + arch->trimmed().toStdString() + "/1\n");
    fs::create_directories(runtime / "files");
    fs::create_directories(runtime / "usr");
    const QString p = QString::fromStdString(platform);
    if (!flatpak(
            {QStringLiteral("build-export"), QStringLiteral("--runtime"), q(repo), q(runtime), QStringLiteral("1")},
            &startError_) ||
        !flatpak({scopeOption(), QStringLiteral("remote-add"), QStringLiteral("--no-gpg-verify"),
                  QString::fromLatin1(remote), QStringLiteral("file://") + q(repo)},
                 &startError_) ||
        !flatpak({scopeOption(), QStringLiteral("install"), QStringLiteral("-y"), QStringLiteral("--noninteractive"),
                  QString::fromLatin1(remote), p},
                 &startError_) ||
        !flatpak({QStringLiteral("build-init"), q(app), QString::fromLatin1(appId), p, p, QStringLiteral("1")},
                 &startError_))
        return;
    write(app / "files/bin/fixture-app", "#!/bin/sh\necho fixture\n", true);
    write(app / "files/share/applications" / (std::string(appId) + ".desktop"),
          std::string("[Desktop Entry]\nType=Application\nName=") + appName + "\nExec=fixture-app\nIcon=" + appId +
              "\n");
    if (!flatpak({QStringLiteral("build-finish"), QStringLiteral("--command=fixture-app"), q(app)}, &startError_) ||
        !flatpak({QStringLiteral("build-export"), q(repo), q(app), QStringLiteral("stable")}, &startError_) ||
        !flatpak({scopeOption(), QStringLiteral("install"), QStringLiteral("-y"), QStringLiteral("--noninteractive"),
                  QString::fromLatin1(remote), QString::fromLatin1(appId)},
                 &startError_))
        return;
    write(dataFolder() / "config/settings.ini", "colour=blue\n");
}

bool FlatpakSystem::isInstalled() const {
    return flatpak({scopeOption(), QStringLiteral("info"), QString::fromLatin1(appId)}).has_value();
}

bool FlatpakSystem::uninstallBehindOurBack() const {
    return flatpak({scopeOption(), QStringLiteral("uninstall"), QStringLiteral("-y"),
                    QStringLiteral("--noninteractive"), QString::fromLatin1(appId)})
        .has_value();
}

} // namespace fixtures
