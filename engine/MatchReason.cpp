// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MatchReason.h"

#include <QCoreApplication>

namespace engine {

// The sentences are the tool tips of found rows; each names its context in
// full so that lupdate files it under the one asked at run time.
QString matchReasonSentence(MatchReason reason) {
    switch (reason) {
    case MatchReason::unknown:
        return {};
    case MatchReason::identifierIsBaseName:
        return QCoreApplication::translate("engine::MatchReason",
                                           "Its name without the extension is the app's identifier.");
    case MatchReason::nameIsBaseName:
        return QCoreApplication::translate("engine::MatchReason", "Its name without the extension is the app's name.");
    case MatchReason::identifierPlist:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is the preferences file named after the app's identifier.");
    case MatchReason::namePlist:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is the preferences file named after the app's name.");
    case MatchReason::identifierSavedState:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is the saved window state of the app's identifier.");
    case MatchReason::identifierDotPrefix:
        return QCoreApplication::translate("engine::MatchReason",
                                           "Its name starts with the app's identifier and a dot.");
    case MatchReason::nameDotPrefix:
        return QCoreApplication::translate("engine::MatchReason", "Its name starts with the app's name and a dot.");
    case MatchReason::groupContainer:
        return QCoreApplication::translate("engine::MatchReason", "It is a group container of the app's identifier.");
    case MatchReason::identifierPrefix:
        return QCoreApplication::translate("engine::MatchReason", "Its name starts with the app's identifier.");
    case MatchReason::bundleItself:
        return QCoreApplication::translate("engine::MatchReason", "It is the app itself.");
    case MatchReason::containsIdentifier:
        return QCoreApplication::translate("engine::MatchReason",
                                           "Its name contains the app's identifier (deep scan).");
    case MatchReason::containsName:
        return QCoreApplication::translate("engine::MatchReason", "Its name contains the app's name (deep scan).");
    case MatchReason::orphanedIdentifier:
        return QCoreApplication::translate("engine::MatchReason",
                                           "Its name looks like an app identifier that no installed app owns.");
    case MatchReason::identityKey:
        return QCoreApplication::translate("engine::MatchReason", "Its name is the app's name, identifier or program.");
    case MatchReason::identityKeyWord:
        return QCoreApplication::translate("engine::MatchReason", "A word of its name is the app's name (deep scan).");
    case MatchReason::launcher:
        //: A found row's tool tip. A launcher is a desktop entry (a .desktop file) that puts the app in the menu.
        return QCoreApplication::translate("engine::MatchReason", "It is the app's own launcher.");
    case MatchReason::removedFlatpakData:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is the data of a Flatpak app that is no longer installed.");
    case MatchReason::removedSnapData:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is the data of a snap that is no longer installed.");
    case MatchReason::rememberedApp:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is named after an app that Brushwick listed before and that is gone.");
    case MatchReason::deadLauncher:
        //: A found row's tool tip. A launcher is a desktop entry (a .desktop file); its program is the one it starts.
        return QCoreApplication::translate("engine::MatchReason", "It is a launcher whose program is gone.");
    case MatchReason::nameIsEntryName:
        return QCoreApplication::translate("engine::MatchReason", "Its name is the app's name.");
    case MatchReason::teamGroupContainer:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is a group container of the app's identifier behind a team identifier.");
    case MatchReason::identifierKeyedFolder:
        return QCoreApplication::translate(
            "engine::MatchReason", "It is named after the app's identifier in a folder the system keeps per app.");
    case MatchReason::vendorSibling:
        //: A found row's tool tip. "Ticked" means the row's check box is on; a vendor prefix is the first part of a
        //: reverse-domain identifier ("com.example").
        return QCoreApplication::translate(
            "engine::MatchReason", "Its name starts with the app's vendor prefix, which no other installed app uses; "
                                   "it may belong to a helper or updater (not ticked at first).");
    case MatchReason::nameVariant:
        //: A found row's tool tip. "Ticked" means the row's check box is on.
        return QCoreApplication::translate(
            "engine::MatchReason", "Its name is the app's name with a version or edition added (not ticked at first).");
    case MatchReason::removedPackage:
        return QCoreApplication::translate("engine::MatchReason",
                                           "It is named after a package that was removed from this system.");
    case MatchReason::knownLocation:
        return QCoreApplication::translate("engine::MatchReason",
                                           "Brushwick's table of known locations says the app keeps files here.");
    }
    return {};
}

bool startsUnticked(MatchReason reason) {
    return reason == MatchReason::vendorSibling || reason == MatchReason::nameVariant;
}

const char *matchReasonKey(MatchReason reason) {
    switch (reason) {
    case MatchReason::unknown:
        return "unknown";
    case MatchReason::identifierIsBaseName:
        return "identifier-is-base-name";
    case MatchReason::nameIsBaseName:
        return "name-is-base-name";
    case MatchReason::identifierPlist:
        return "identifier-plist";
    case MatchReason::namePlist:
        return "name-plist";
    case MatchReason::identifierSavedState:
        return "identifier-saved-state";
    case MatchReason::identifierDotPrefix:
        return "identifier-dot-prefix";
    case MatchReason::nameDotPrefix:
        return "name-dot-prefix";
    case MatchReason::groupContainer:
        return "group-container";
    case MatchReason::identifierPrefix:
        return "identifier-prefix";
    case MatchReason::bundleItself:
        return "bundle-itself";
    case MatchReason::containsIdentifier:
        return "contains-identifier";
    case MatchReason::containsName:
        return "contains-name";
    case MatchReason::orphanedIdentifier:
        return "orphaned-identifier";
    case MatchReason::identityKey:
        return "identity-key";
    case MatchReason::identityKeyWord:
        return "identity-key-word";
    case MatchReason::launcher:
        return "launcher";
    case MatchReason::removedFlatpakData:
        return "removed-flatpak-data";
    case MatchReason::removedSnapData:
        return "removed-snap-data";
    case MatchReason::rememberedApp:
        return "remembered-app";
    case MatchReason::deadLauncher:
        return "dead-launcher";
    case MatchReason::nameIsEntryName:
        return "name-is-entry-name";
    case MatchReason::teamGroupContainer:
        return "team-group-container";
    case MatchReason::identifierKeyedFolder:
        return "identifier-keyed-folder";
    case MatchReason::vendorSibling:
        return "vendor-sibling";
    case MatchReason::nameVariant:
        return "name-variant";
    case MatchReason::removedPackage:
        return "removed-package";
    case MatchReason::knownLocation:
        return "known-location";
    }
    return "unknown";
}

} // namespace engine
