// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/UpdateAlert.h"

#include "shell/WebSite.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace shell {

bool isPackagedProgram(const QString &programPath) {
    const QString path = QDir::cleanPath(programPath);
    for (const char *root : {"/usr/", "/app/", "/snap/"}) {
        if (path.startsWith(QLatin1String(root)))
            return !path.startsWith(QLatin1String("/usr/local/"));
    }
    return false;
}

bool runsFromPackage() {
    const QString program = QCoreApplication::applicationFilePath();
    const QString real = QFileInfo(program).canonicalFilePath();
    return isPackagedProgram(real.isEmpty() ? program : real);
}

UpdateAlertContent updateAlertContent(const app::UpdateCheckResult &result, const app::OwnVersion &own, bool packaged) {
    using Result = app::UpdateCheckResult;
    const QString build = QString::number(own.buildNumber());
    const QString fromSystem = QStringLiteral("New versions of Brushwick come with your system's software updates.");
    if (const auto *available = result.as<Result::Available>()) {
        const app::UpdateManifest &manifest = available->manifest;
        if (packaged) {
            return {QStringLiteral("Brushwick %1 is available").arg(manifest.version),
                    QStringLiteral("You're running %1 (build %2). %3").arg(own.version, build, fromSystem),
                    {QStringLiteral("OK")},
                    std::nullopt};
        }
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
        if (packaged) {
            return {QStringLiteral("Couldn't check for updates"),
                    failed->message + QStringLiteral("\n\n") + fromSystem,
                    {QStringLiteral("OK")},
                    std::nullopt};
        }
        return {
            QStringLiteral("Couldn't check for updates"),
            failed->message +
                QStringLiteral("\n\nYou can always download the latest version from %1/brushwick/.").arg(webDomain()),
            {QStringLiteral("Open Website"), QStringLiteral("OK")},
            productPage(),
            1};
    }
    return {QStringLiteral("Brushwick is up to date"),
            QStringLiteral("Version %1 (build %2) is the latest version.").arg(own.version, build),
            {QStringLiteral("OK")},
            std::nullopt};
}

QMessageBox *showUpdateResult(const app::UpdateCheckResult &result, const app::OwnVersion &own, QWidget *parent) {
    const UpdateAlertContent content = updateAlertContent(result, own, runsFromPackage());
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
    QPushButton *byDefault = nullptr;
    for (qsizetype i = 0; i < content.buttons.size(); ++i) {
        QPushButton *button =
            box->addButton(content.buttons[i], first ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        if (!first)
            first = button;
        if (i == content.defaultButton)
            byDefault = button;
    }
    box->setDefaultButton(byDefault ? byDefault : first);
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
