// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/UpdateCheck.h"

#include <QStringList>
#include <QUrl>

#include <optional>

class QMessageBox;
class QWidget;

namespace shell {

// What the alert of an update check says, where its first button leads and
// which button Return presses (a failure's is OK: Return never opens a browser).
struct UpdateAlertContent {
    QString messageText;
    QString informativeText;
    QStringList buttons;
    std::optional<QUrl> firstButtonOpens;
    int defaultButton = 0;
};

// `packaged`: the program was installed by a package system, whose updates
// bring new versions; such a user is never sent to download one.
UpdateAlertContent updateAlertContent(const app::UpdateCheckResult &result, const app::OwnVersion &own,
                                      bool packaged = false);

// Whether the program at `programPath` was installed by a package system: it
// lies below /usr (but not /usr/local, where one's own builds go), in a
// Flatpak's /app or in a snap.
bool isPackagedProgram(const QString &programPath);
bool runsFromPackage();

// Shows the alert over `parent`, modal for the whole application, without
// waiting; the first button opens its link in the browser. The box deletes
// itself when closed.
QMessageBox *showUpdateResult(const app::UpdateCheckResult &result, const app::OwnVersion &own, QWidget *parent);

} // namespace shell
