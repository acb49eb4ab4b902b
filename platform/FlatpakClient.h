#pragma once
#include <QString>

#include <chrono>
#include <filesystem>

namespace platform {

// How a call to the flatpak program ended; `message` is flatpak's own error
// text where it gave one.
struct FlatpakOutcome {
    enum class Failure { none, noFlatpak, notInstalled, notAuthorized, failed, timedOut };
    Failure failure = Failure::none;
    QString message;
    bool ok() const { return failure == Failure::none; }
};

// What flatpak says of an installed app.
struct FlatpakAppInfo {
    FlatpakOutcome outcome;
    QString ref;    // "app/org.example.App/x86_64/stable"
    QString origin; // the remote it came from; empty when flatpak does not know
};

// One Flatpak installation: the user's or the system's, at `path` (handed to
// flatpak through FLATPAK_USER_DIR / FLATPAK_SYSTEM_DIR so that it acts on
// exactly the folder our catalogue read).
struct FlatpakInstallation {
    bool user = true;
    std::filesystem::path path;
    QString option() const { return user ? QStringLiteral("--user") : QStringLiteral("--system"); }
};

// A blocking client of the flatpak program for a worker thread: QProcess with
// an argument list, never a shell; the app id must come from our catalogue.
// Never passes --delete-data: the app's data leaves through our own Trash.
class FlatpakClient {
public:
    explicit FlatpakClient(QString program = QStringLiteral("flatpak"),
                           std::chrono::milliseconds deadline = std::chrono::minutes(10));

    FlatpakAppInfo info(const FlatpakInstallation &installation, const QString &appId) const;
    // flatpak uninstall --user|--system --app --noninteractive -y -- APPID.
    // -y also keeps polkit from asking: a system installation is removed only
    // when polkit allows it without a prompt (flatpak's own rule lets local
    // administrators); otherwise the outcome is notAuthorized.
    FlatpakOutcome remove(const FlatpakInstallation &installation, const QString &appId) const;

private:
    struct Run;
    Run run(const FlatpakInstallation &installation, const QStringList &args) const;

    QString program_;
    std::chrono::milliseconds deadline_;
};

} // namespace platform
