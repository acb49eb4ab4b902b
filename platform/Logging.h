// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLoggingCategory>

// One category per subsystem, so a user can turn on what they report about
// (QT_LOGGING_RULES="brushwick.trash.debug=true") and the rest stays quiet.
namespace logging {
Q_DECLARE_LOGGING_CATEGORY(lcScan)     // brushwick.scan: walking the home, bundles, exclusions
Q_DECLARE_LOGGING_CATEGORY(lcLinux)    // brushwick.linux: desktop entries, packages, Flatpak, snap
Q_DECLARE_LOGGING_CATEGORY(lcTrash)    // brushwick.trash: moving to the Trash and putting back
Q_DECLARE_LOGGING_CATEGORY(lcJournal)  // brushwick.journal: the undo journal and in-progress records
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // brushwick.settings: stored choices that do not read back
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)   // brushwick.update: the update check
Q_DECLARE_LOGGING_CATEGORY(lcResults)  // brushwick.results: exporting and previewing found items
} // namespace logging
