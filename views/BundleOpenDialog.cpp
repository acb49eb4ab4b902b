// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/BundleOpenDialog.h"

#include <QFile>
#include <QFileInfo>

namespace views {

BundleOpenDialog::BundleOpenDialog(const QString &startFolder,
                                   std::function<void(const std::filesystem::path &)> onChosen, QWidget *parent,
                                   engine::Layout layout)
    : QFileDialog(parent, tr("Choose an Application"), startFolder), onChosen_(std::move(onChosen)), layout_(layout) {
    setObjectName(QStringLiteral("bundleOpenDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The built-in dialog, so that confirming a plain folder can walk into it.
    setOption(QFileDialog::DontUseNativeDialog);
    if (layout_ == engine::Layout::linuxDesktop) {
        setFileMode(QFileDialog::ExistingFile);
        setNameFilters({tr("Applications (*.desktop *.AppImage *.appimage)"), tr("All files (*)")});
        setAcceptMode(QFileDialog::AcceptOpen);
        setLabelText(QFileDialog::Accept, tr("Open"));
        return;
    }
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLabelText(QFileDialog::Accept, tr("Open"));
}

bool BundleOpenDialog::isBundleFolderName(const QString &path) {
    QString name = path;
    while (name.size() > 1 && name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return QFileInfo(name).fileName().endsWith(QLatin1String(".app")) && QFileInfo(name).fileName().size() > 4;
}

void BundleOpenDialog::accept() {
    const QStringList chosen = selectedFiles();
    const QString path = chosen.isEmpty() ? directory().absolutePath() : chosen.first();
    const bool usable = layout_ == engine::Layout::linuxDesktop ? QFileInfo(path).isFile()
                                                                : isBundleFolderName(path) && QFileInfo(path).isDir();
    if (!usable) {
        if (QFileInfo(path).isDir())
            setDirectory(path);
        return;
    }
    const auto callback = onChosen_;
    QFileDialog::accept();
    if (callback)
        callback(std::filesystem::path(QFile::encodeName(path).toStdString()));
}

} // namespace views
