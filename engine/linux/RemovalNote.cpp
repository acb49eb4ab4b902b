// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/RemovalNote.h"

#include "engine/linux/LinuxAppFacts.h"

#include <QCoreApplication>

namespace engine {

std::optional<QString> linuxRemovalNote(const AppInfo &app) {
    const auto *found = linuxFacts(app);
    if (!found)
        return std::nullopt;
    const auto &facts = *found;
    switch (app.origin) {
    case AppOrigin::package:
        //: %1 is the app's name, %2 its package. UNINSTALL is the button's name and brushwick-cli uninstall a
        //: command: keep both; "sudo apt remove %2" is a command the user types.
        return QCoreApplication::translate(
                   "engine::RemovalNote",
                   "\u201c%1\u201d belongs to the package %2: UNINSTALL (or brushwick-cli uninstall) "
                   "removes the package together with the files ticked here, through the package manager "
                   "(for example: sudo apt remove %2 removes the package alone).")
            .arg(app.name, QString::fromStdString(facts.packageName));
    case AppOrigin::flatpak:
        if (facts.flatpakInstallation == "user" || facts.flatpakInstallation == "system")
            //: %1 is the app's name, %2 its installation (user or system), %3 its Flatpak id. UNINSTALL is the
            //: button's name; brushwick-cli uninstall and flatpak uninstall --%2 %3 are commands: keep them.
            return QCoreApplication::translate(
                       "engine::RemovalNote",
                       "\u201c%1\u201d is a Flatpak app: UNINSTALL (or brushwick-cli uninstall) removes it "
                       "through Flatpak together with the data ticked here (or: flatpak uninstall --%2 %3 "
                       "removes the app alone).")
                .arg(app.name, QString::fromStdString(facts.flatpakInstallation),
                     QString::fromStdString(facts.flatpakId));
        //: %1 is the app's name, %2 its Flatpak id; "flatpak uninstall %2" is a command the user types.
        return QCoreApplication::translate(
                   "engine::RemovalNote",
                   "\u201c%1\u201d is a Flatpak app: remove the app with your software manager (or: "
                   "flatpak uninstall %2). Only its data in your home is listed here.")
            .arg(app.name, QString::fromStdString(facts.flatpakId));
    case AppOrigin::snap:
        //: %1 is the app's name, %2 its snap. UNINSTALL is the button's name; brushwick-cli uninstall and
        //: snap remove %2 are commands: keep them.
        return QCoreApplication::translate(
                   "engine::RemovalNote",
                   "\u201c%1\u201d is a snap: UNINSTALL (or brushwick-cli uninstall) removes it through "
                   "snapd together with the data ticked here (or: snap remove %2 removes the snap alone).")
            .arg(app.name, QString::fromStdString(facts.snapName));
    case AppOrigin::systemEntry:
        //: %1 is the app's name.
        return QCoreApplication::translate(
                   "engine::RemovalNote",
                   "\u201c%1\u201d is installed outside your home, and no package says it owns it: remove "
                   "it the way it was installed. Only its files in your home are listed here.")
            .arg(app.name);
    case AppOrigin::bundle:
    case AppOrigin::appImage:
    case AppOrigin::userEntry:
        break;
    }
    return std::nullopt;
}

} // namespace engine
