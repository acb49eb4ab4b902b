// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace fixtures {

// A system bus of the test's own: dbus-daemon on a socket in `folder`, with
// polkitd on it and the given services activatable (as root, with the bus's
// environment plus `serviceEnvironment`). Programs reach it through
// DBUS_SYSTEM_BUS_ADDRESS (address()); the machine's own bus, whoever runs
// it, is never touched. Stops everything it started. Root only, since the
// services it activates run as root: whyUnavailable() says why not.
class PrivateSystemBus {
public:
    static std::optional<std::string> whyUnavailable();

    // `services`: D-Bus name -> program the bus starts for it.
    PrivateSystemBus(std::filesystem::path folder, const std::map<QString, QString> &services,
                     const std::map<QString, QString> &serviceEnvironment = {});
    ~PrivateSystemBus();
    PrivateSystemBus(const PrivateSystemBus &) = delete;
    PrivateSystemBus &operator=(const PrivateSystemBus &) = delete;

    // Empty when the bus and polkitd are up; else what failed.
    const std::string &startError() const { return startError_; }
    // "unix:path=…", for DBUS_SYSTEM_BUS_ADDRESS.
    QString address() const;
    static std::filesystem::path socketIn(const std::filesystem::path &folder) { return folder / "system_bus_socket"; }

private:
    std::filesystem::path folder_;
    std::string startError_;
    qint64 dbusPid_ = 0;
    qint64 polkitPid_ = 0;
};

} // namespace fixtures
