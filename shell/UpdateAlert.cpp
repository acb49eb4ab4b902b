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
    const QString ok = QCoreApplication::translate("shell::UpdateAlert", "OK");
    if (const auto *available = result.as<Result::Available>()) {
        const app::UpdateManifest &manifest = available->manifest;
        //: The update alert's headline; %1 is the new version number.
        const QString headline =
            QCoreApplication::translate("shell::UpdateAlert", "Brushwick %1 is available").arg(manifest.version);
        if (packaged) {
            //: %1 is the running version, %2 its build number.
            return {headline,
                    QCoreApplication::translate(
                        "shell::UpdateAlert",
                        "You're running %1 (build %2). New versions of Brushwick come with your system's software "
                        "updates.")
                        .arg(own.version, build),
                    {ok},
                    std::nullopt};
        }
        //: %1 is the running version, %2 its build number, %3 the new version, %4 the web site's domain.
        QString informative =
            QCoreApplication::translate("shell::UpdateAlert",
                                        "You're running %1 (build %2). Version %3 is available from %4.")
                .arg(own.version, build, manifest.version, webDomain());
        if (manifest.minimumSystemVersion && !manifest.minimumSystemVersion->isEmpty()) {
            //: %1 is the oldest macOS version the new one runs on.
            informative += QStringLiteral("\n\n") +
                           QCoreApplication::translate("shell::UpdateAlert", "Requires macOS %1 or later.")
                               .arg(*manifest.minimumSystemVersion);
        }
        return {headline,
                informative,
                {QCoreApplication::translate("shell::UpdateAlert", "Download"),
                 QCoreApplication::translate("shell::UpdateAlert", "Later")},
                manifest.downloadURL};
    }
    if (const auto *failed = result.as<Result::Failed>()) {
        if (packaged) {
            return {
                QCoreApplication::translate("shell::UpdateAlert", "Couldn't check for updates"),
                failed->message + QStringLiteral("\n\n") +
                    QCoreApplication::translate("shell::UpdateAlert",
                                                "New versions of Brushwick come with your system's software updates."),
                {ok},
                std::nullopt};
        }
        return {QCoreApplication::translate("shell::UpdateAlert", "Couldn't check for updates"),
                failed->message + QStringLiteral("\n\n") +
                    //: %1 is the web site's domain.
                    QCoreApplication::translate("shell::UpdateAlert",
                                                "You can always download the latest version from %1/brushwick/.")
                        .arg(webDomain()),
                {QCoreApplication::translate("shell::UpdateAlert", "Open Website"), ok},
                productPage(),
                1};
    }
    return {QCoreApplication::translate("shell::UpdateAlert", "Brushwick is up to date"),
            //: %1 is the running version, %2 its build number.
            QCoreApplication::translate("shell::UpdateAlert", "Version %1 (build %2) is the latest version.")
                .arg(own.version, build),
            {ok},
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
