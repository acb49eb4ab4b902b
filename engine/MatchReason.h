// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>

namespace engine {

// Which test found an item: kept with the item (one byte, no text per item)
// so a view can say why it is listed. The related-file tests come in the
// order they are tried; the deep scan adds containment, the leftover scan its
// orphan test; the Linux layout has tests of its own.
enum class MatchReason : std::uint8_t {
    unknown, // built by hand, not by a scan
    identifierIsBaseName,
    nameIsBaseName,
    identifierPlist,
    namePlist,
    identifierSavedState,
    identifierDotPrefix,
    nameDotPrefix,
    groupContainer,
    identifierPrefix,
    bundleItself,
    containsIdentifier,
    containsName,
    orphanedIdentifier,
    // The Linux layout's tests.
    identityKey,
    identityKeyWord,
    launcher,
    removedFlatpakData,
    removedSnapData,
    rememberedApp,
    deadLauncher,
    // The macOS layout's tests beyond the name tests.
    nameIsEntryName,
    teamGroupContainer,
    identifierKeyedFolder,
    vendorSibling,
    nameVariant,
    removedPackage,
    // Both layouts: a path the table of known locations names for the app.
    knownLocation,
};

// A sentence for the row's tool tip, naming the test ("The name starts with
// the identifier and a dot."); empty for `unknown`.
QString matchReasonSentence(MatchReason reason);
// Whether an item found by this test is offered unticked: the user opts in,
// because the test guesses from a shared prefix or a similar name.
bool startsUnticked(MatchReason reason);
// A stable key for scripts ("identifier-dot-prefix"); "unknown" for `unknown`.
const char *matchReasonKey(MatchReason reason);

} // namespace engine
