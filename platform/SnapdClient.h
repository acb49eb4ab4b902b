#pragma once
#include <QString>

#include <chrono>
#include <functional>

namespace platform {

// How a request to snapd ended; `message` is snapd's own text where it gave one.
struct SnapdOutcome {
    enum class Failure { none, noSnapd, notInstalled, notAuthorized, failed, timedOut };
    Failure failure = Failure::none;
    QString message;
    bool ok() const { return failure == Failure::none; }
};

// A blocking client of snapd's REST API on its Unix socket, for a worker
// thread. The request body is built with QJsonDocument; the snap name must
// come from our own listing. snapd asks polkit itself (interaction allowed).
class SnapdClient {
public:
    explicit SnapdClient(QString socketPath = QStringLiteral("/run/snapd.socket"),
                         std::chrono::milliseconds deadline = std::chrono::minutes(10));

    // Whether snapd knows `name` as installed.
    SnapdOutcome checkInstalled(const QString &name) const;
    // Removes `name` and waits for snapd's change to be ready.
    SnapdOutcome remove(const QString &name, const std::function<void(const QString &)> &progress = {}) const;

private:
    QString socketPath_;
    std::chrono::milliseconds deadline_;
};

} // namespace platform
