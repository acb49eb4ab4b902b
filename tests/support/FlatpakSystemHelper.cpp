// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FlatpakSystemHelper.h"

#include "tests/support/Unprivileged.h"

#include <cstdlib>

#include <unistd.h>

namespace fs = std::filesystem;

namespace fixtures {

namespace {
// Shared by the constructor and useFrom(), which must agree on where the bus has its socket.
fs::path busFolder(const fs::path &folder) {
    return folder / "bus";
}
} // namespace

std::optional<std::string> FlatpakSystemHelper::whyUnavailable() {
    // Checked first: when it holds, neither root nor the helper program is asked for.
    if (unprivilegedFixture())
        return std::nullopt;
    if (const auto why = FlatpakSystem::whyUnavailable())
        return why;
    if (::geteuid() != 0)
        return "needs root to build a system installation and start flatpak's system helper";
    if (!fs::exists(realHelper))
        return std::string("needs ") + realHelper + " (scripts/install-deps.sh installs flatpak)";
    return PrivateSystemBus::whyUnavailable();
}

FlatpakSystemHelper::FlatpakSystemHelper(const fs::path &folder, const char *helper) {
    system_ = std::make_unique<FlatpakSystem>(folder, FlatpakSystem::Scope::system);
    // Returning here leaves bus_ null, which startError() has to allow for.
    if (!system_->startError().empty())
        return;
    // Without a helper the map stays empty and the bus is started with no service to offer for
    // that name.
    std::map<QString, QString> services;
    if (helper)
        services[QStringLiteral("org.freedesktop.Flatpak.SystemHelper")] = QString::fromLatin1(helper);
    fs::create_directories(busFolder(folder));
    // The helper the bus starts acts on the system installation its environment names.
    bus_ = std::make_unique<PrivateSystemBus>(
        busFolder(folder), services,
        std::map<QString, QString>{
            {QStringLiteral("FLATPAK_SYSTEM_DIR"), QString::fromStdString(installation(folder).native())}});
}

// The installation's error comes first because the bus is not even created after it; "no bus"
// covers the null pointer.
std::string FlatpakSystemHelper::startError() const {
    if (!system_->startError().empty())
        return system_->startError();
    return bus_ ? bus_->startError() : std::string("no bus");
}

// Changes the environment of the calling process, replacing earlier values, and programs it starts
// afterwards inherit them unless given their own. The folder must be the one passed to the
// constructor, since both the installation and the socket path are derived from it. Nothing here
// restores the old values.
void FlatpakSystemHelper::useFrom(const fs::path &folder) {
    ::setenv("FLATPAK_SYSTEM_DIR", installation(folder).c_str(), 1);
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + PrivateSystemBus::socketIn(busFolder(folder)).native()).c_str(),
             1);
}

} // namespace fixtures
