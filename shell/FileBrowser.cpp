// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FileBrowser.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace shell {

namespace {
QUrl fileUrl(const std::filesystem::path &path) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path.native())));
}

void openContainingFolder(const std::filesystem::path &item) {
    QDesktopServices::openUrl(fileUrl(item.parent_path()));
}
} // namespace

void revealInFileBrowser(const std::filesystem::path &item) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openContainingFolder(item);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(fileUrl(item).toEncoded(QUrl::FullyEncoded))} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 3000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, item] {
        if (watcher->isError())
            openContainingFolder(item);
        watcher->deleteLater();
    });
}

} // namespace shell
