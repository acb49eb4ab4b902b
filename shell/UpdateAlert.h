// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/UpdateCheck.h"

#include <QStringList>
#include <QUrl>

#include <optional>

class QMessageBox;
class QWidget;

namespace shell {

// What the alert of an update check says, and where its first button leads.
struct UpdateAlertContent {
    QString messageText;
    QString informativeText;
    QStringList buttons;
    std::optional<QUrl> firstButtonOpens;
};

UpdateAlertContent updateAlertContent(const app::UpdateCheckResult &result, const app::OwnVersion &own);

// Shows the alert over `parent`, modal for the whole application, without
// waiting; the first button opens its link in the browser. The box deletes
// itself when closed.
QMessageBox *showUpdateResult(const app::UpdateCheckResult &result, const app::OwnVersion &own, QWidget *parent);

} // namespace shell
