// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"
#include "engine/Locations.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the layers above the engine ask of a home. Each answer comes from the
// layout `locations` (or the app) belongs to: the macOS bundles or the Linux
// desktop's catalogue. Nothing above the engine looks at a layout's own types.
namespace engine {

// The installed applications a user picks from, sorted by name without
// regard to case (ties keep folder order): the bundles ending in ".app" at
// the top of the application folders, or the listed applications of the
// Linux desktop's catalogue. Reads the file system on the caller's thread.
// Without `withIcons` bundles have no icons (much quicker; appIconImage reads
// them later) and Linux applications keep only their icon files.
std::vector<AppInfo> installedApps(const Locations &locations, bool withIcons);

// The icon of an installed app, from its bundle or from the icon files its
// listing found, scaled to `side` pixels square; the generic application
// icon when none can be read. Reads files: call it off the main thread.
QImage appIconImage(const AppInfo &app, int side);

// Why a file the user dropped or chose stands for no application.
enum class AppFileError {
    notABundle,       // macOS layout: not a ".app"
    unreadableBundle, // macOS layout: a ".app" without a readable identity
    notAnAppFile,     // Linux layout: no application's desktop entry or AppImage
};

// The application of a dropped or chosen file, or why there is none.
struct AppFromFile {
    std::optional<AppInfo> app;
    AppFileError error = AppFileError::notAnAppFile; // when there is no app
};

// A bundle in the macOS layout; a desktop entry or an AppImage file in the
// Linux one (the installed app it belongs to when there is one). The app's
// icon is read.
AppFromFile appFromFile(const Locations &locations, const std::filesystem::path &file);

// Whether a file name is one appFromFile takes in `layout`: "X.app", or
// "X.desktop" and "X.AppImage".
bool isAppFileName(Layout layout, const std::string &name);

// For an application Brushwick cannot move to the Trash itself, who removes
// it (its package, or the software manager); nothing for a bundle and for an
// app whose own files are among the results.
std::optional<QString> removalNote(const AppInfo &app);

// The package, snap or Flatpak that installed an application and can remove
// it again, from the catalogue's own records (never typed text).
struct AppPackage {
    AppOrigin origin = AppOrigin::package; // package, snap or flatpak
    std::string name;                      // the package, the snap name or the Flatpak id
    // A Flatpak app: the installation it is current in, and whether that is
    // the user's one (else the system's).
    std::filesystem::path flatpakInstallationPath;
    bool userInstallation = false;
};

// Nothing for an app no package manager removes (bundles, AppImages, the
// user's own entries), or whose records are incomplete.
std::optional<AppPackage> appPackage(const AppInfo &app);

// What `brushwick-cli apps` tells scripts of an application beyond its
// name, id, version and path. Empty fields are unknown or do not apply.
struct AppListing {
    QString origin;       // "bundle", "package", "flatpak", "snap", "appimage", "user-entry", "system-entry"
    std::string source;   // the package, the Flatpak ref ("app/ID/ARCH/BRANCH"), the snap, the AppImage file
    std::string launcher; // the desktop id that names the app, with ".desktop"
    std::vector<std::string> launchers; // its other desktop ids, with ".desktop"
    std::string program;                // what the naming launcher runs, as its Exec line writes it
    std::string iconName;               // the naming launcher's Icon
};

AppListing appListing(const AppInfo &app);

// Every text a user may type to mean `app`, besides its name and id: the
// menu names of its launchers, its desktop ids (with and without
// ".desktop"), the programs its launchers run (by their file name), its
// package, Flatpak id or snap. None for a bundle.
std::vector<QString> appLookupNames(const AppInfo &app);

// Why the system's package database says `package` must stay installed
// (dpkg: essential, or of priority required or important; rpm: protected by
// dnf; pacman: HoldPkg; rpm and pacman: owning the running kernel or
// systemd); nothing when it may go, and always nothing outside the Linux layout.
std::optional<QString> packageProtection(const Locations &locations, const std::string &package);

// How the system's package manager words a package for the user.
struct PackageManagerWords {
    // Whose package it is: a sentence that names the kind is worded whole
    // for each, as languages inflect the kind with its sentence.
    enum class Family { dpkg, rpm, pacman };
    QString kind;      // "package", "RPM package", "pacman package", in English
    QString reinstall; // "sudo dnf install vim-enhanced"
    Family family = Family::dpkg;
};
// Nothing outside the Linux layout or without a package database.
std::optional<PackageManagerWords> packageManagerWords(const Locations &locations, const QString &package);

// Sentences that qualify a leftover scan before it runs: which leftover
// rules this system turns off, and why. None in the macOS layout.
QStringList leftoverRuleNotes(const Locations &locations);

// Sentences on a finished leftover scan's `results`: the removed packages
// whose names found items, with the dates of their removals.
QStringList leftoverResultNotes(const Locations &locations, const GroupedResults &results);

// Records the listed `apps`, so that their files are recognised after they
// are gone. Not from a container sharing the host's home: the host would
// later take the container's apps for removed ones and offer their files.
void rememberListedApps(const Locations &locations, const std::vector<AppInfo> &apps);

// Whether the leftover rules can be turned on beyond what the system
// trusts (the Linux layout's "every leftover rule" setting).
bool hasLeftoverRulesChoice(const Locations &locations);

// Every leftover rule on even where a container shares the host's home, or
// only those the system lets Brushwick trust. Nothing in the macOS layout.
void setAllLeftoverRules(Locations &locations, bool all);

} // namespace engine
