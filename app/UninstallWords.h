// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Uninstaller.h"
#include "engine/AppInfo.h"
#include "platform/RemovalBackend.h"

#include <QString>
#include <QStringList>

namespace app {

// What the uninstaller tells the user, in the user's language (the
// translators' context is app::Uninstaller). Each sentence that names what is
// removed is whole for each package system (a package, a snap, a Flatpak
// app), with its name as given: never built from translated pieces.

// "a, b and c", with the translators' joiners.
QString nameListText(const QStringList &names);
// "a, b, c": a plain enumeration.
QString nameEnumerationText(const QStringList &names);

// "Removed the package vim." or, with files moved to the Trash, the same
// with their count and what an undo does.
QString removedSentence(engine::AppOrigin origin, const QString &name, int trashedCount);
// "The package vim was not removed. " and `why`, a sentence of its own.
QString notRemovedSentence(engine::AppOrigin origin, const QString &name, const QString &why);

// What a user is told of a package system's failure: our sentence, and its
// own words where the sentence does not already hold them.
struct RemovalFailureWords {
    QString sentence;
    QString detail;
};
RemovalFailureWords removalFailureWords(engine::AppOrigin origin, const QString &name,
                                        const platform::RemovalOutcome &outcome);

// A package system's report on the removal of `name`, in words.
UninstallProgress removalProgress(engine::AppOrigin origin, const QString &name,
                                  const platform::RemovalProgress &reported);

// Why `packageName` is not removed: `others` (at least one) depend on it.
QString dependantsRefusal(const QString &packageName, const QStringList &others);

} // namespace app
