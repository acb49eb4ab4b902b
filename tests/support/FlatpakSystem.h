// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Locations.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

namespace fixtures {

// A real Flatpak installation inside a test's folder, built offline: a
// minimal runtime made on the spot, a tiny app with a desktop entry, both
// exported into a local repository, added as a remote without GPG and
// installed with the real flatpak program. By default it is the user
// installation of the test's home; `Scope::system` makes it a system
// installation at `root`/system instead (FLATPAK_SYSTEM_DIR), which the tests
// reach through their own system bus. Nothing outside `root` is touched.
// whyUnavailable() says why it cannot be built, for GTEST_SKIP.
class FlatpakSystem {
public:
    static constexpr const char *appId = "org.brushwick.FixtureApp";
    static constexpr const char *appName = "Brushwick Fixture App";
    static constexpr const char *remote = "brushwick-fixtures";

    static std::optional<std::string> whyUnavailable();

    enum class Scope { user, system };
    static constexpr const char *runtimeId = "org.brushwick.FixturePlatform";

    // The home is `root`/home; the work folders sit beside it.
    explicit FlatpakSystem(std::filesystem::path root, Scope scope = Scope::user);

    // Empty when the app is installed; else what failed.
    const std::string &startError() const { return startError_; }

    std::filesystem::path home() const { return root_ / "home"; }
    std::filesystem::path userInstallation() const { return home() / ".local/share/flatpak"; }
    std::filesystem::path systemInstallation() const { return root_ / "system"; }
    // Where the app is installed: the user or the system installation.
    std::filesystem::path installation() const {
        return scope_ == Scope::user ? userInstallation() : systemInstallation();
    }
    // The app's data folder, ~/.var/app/ID, with a file in it.
    std::filesystem::path dataFolder() const { return home() / ".var/app" / appId; }

    // Whether `flatpak --user|--system info ID` knows the app.
    bool isInstalled() const;
    // Removes the app behind Brushwick's back.
    bool uninstallBehindOurBack() const;

    // The environment flatpak and brushwick-cli run in: the home's XDG folders.
    QProcessEnvironment environment() const;
    // The home over this machine's system folders.
    engine::Locations locations() const;

private:
    // Runs flatpak with `args`; answers its output, or nothing on failure
    // (with flatpak's message in `why` when given).
    std::optional<QString> flatpak(const QStringList &args, std::string *why = nullptr) const;

    QString scopeOption() const;

    std::filesystem::path root_;
    Scope scope_;
    std::string startError_;
};

} // namespace fixtures
