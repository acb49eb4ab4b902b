// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpdateAlert.h"

#include "shell/WebSite.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace shell {

UpdateAlertContent updateAlertContent(const app::UpdateCheckResult &result, const app::OwnVersion &own) {
    using Result = app::UpdateCheckResult;
    const QString build = QString::number(own.buildNumber());
    if (const auto *available = result.as<Result::Available>()) {
        const app::UpdateManifest &manifest = available->manifest;
        QString informative = QStringLiteral("You're running %1 (build %2). Version %3 is available from %4.")
                                  .arg(own.version, build, manifest.version, webDomain());
        if (manifest.minimumSystemVersion && !manifest.minimumSystemVersion->isEmpty())
            informative += QStringLiteral("\n\nRequires macOS %1 or later.").arg(*manifest.minimumSystemVersion);
        return {QStringLiteral("Brushwick %1 is available").arg(manifest.version),
                informative,
                {QStringLiteral("Download"), QStringLiteral("Later")},
                manifest.downloadURL};
    }
    if (const auto *failed = result.as<Result::Failed>()) {
        return {
            QStringLiteral("Couldn't check for updates"),
            failed->message +
                QStringLiteral("\n\nYou can always download the latest version from %1/brushwick/.").arg(webDomain()),
            {QStringLiteral("Open Website"), QStringLiteral("OK")},
            productPage()};
    }
    return {QStringLiteral("Brushwick is up to date"),
            QStringLiteral("Version %1 (build %2) is the latest version.").arg(own.version, build),
            {QStringLiteral("OK")},
            std::nullopt};
}

QMessageBox *showUpdateResult(const app::UpdateCheckResult &result, const app::OwnVersion &own, QWidget *parent) {
    const UpdateAlertContent content = updateAlertContent(result, own);
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("updateAlert"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_WindowPropagation);
    box->setWindowModality(Qt::ApplicationModal);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Brushwick"));
    box->setText(content.messageText);
    box->setInformativeText(content.informativeText);
    box->setTextFormat(Qt::PlainText);
    // The texts carry what the server sent: never read them as markup.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton *first = nullptr;
    for (const QString &text : content.buttons) {
        QPushButton *button = box->addButton(text, first ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        if (!first)
            first = button;
    }
    box->setDefaultButton(first);
    const std::optional<QUrl> link = content.firstButtonOpens;
    QObject::connect(box, &QMessageBox::buttonClicked, box, [first, link](QAbstractButton *clicked) {
        if (clicked == first && link)
            QDesktopServices::openUrl(*link);
    });
    // open() would make it modal to its window only.
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

} // namespace shell
