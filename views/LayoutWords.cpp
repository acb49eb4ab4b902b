// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/LayoutWords.h"

#include "engine/FileItem.h"

#include "platform/CountText.h"

#include <QCoreApplication>

namespace views {

LayoutWords LayoutWords::of(engine::Layout layout) {
    if (layout == engine::Layout::linuxDesktop) {
        return LayoutWords{tr("Show in &File Manager"), tr("&Open Containing Folder"), tr("&Preview"),
                           tr("Copy App &ID"), tr("Copy &Path"), tr("Copy File &Name"),
                           //: The welcome sheet's third row: the user decides what goes.
                           tr("YOUR FILES, YOUR CALL"),
                           //: The folder names are paths: they stay as written.
                           tr("Brushwick reads ~/.config, ~/.local/share, ~/.cache, ~/.var/app and ~/snap, and "
                              "moves only what you choose to the Trash."),
                           false, true, true, true, true, layout};
    }
    return LayoutWords{tr("Show in Finder"), tr("Reveal in Finder"), tr("Quick Look"), tr("Copy Bundle ID"),
                       tr("Copy Path"), tr("Copy File Name"),
                       //: The name of the macOS privacy setting.
                       tr("FULL DISK ACCESS"), tr("Brushwick needs Full Disk Access to read app files in ~/Library."),
                       true, false, false, false, false, layout};
}

QString LayoutWords::size(std::int64_t bytes) const {
    return engine::formatSize(bytes, layout);
}

namespace {
enum class Noun { files, folders, items };

Noun nounOf(bool namesFolders, int count, int folders) {
    if (!namesFolders || folders <= 0)
        return Noun::files;
    return folders >= count ? Noun::folders : Noun::items;
}
} // namespace

QString LayoutWords::countedItems(int count, int folders) const {
    switch (nounOf(namesFolders, count, folders)) {
    case Noun::folders:
        return platform::countText("views::LayoutWords", QT_TRANSLATE_N_NOOP("views::LayoutWords", "%n FOLDER(S)"),
                                   count);
    case Noun::items:
        return platform::countText("views::LayoutWords", QT_TRANSLATE_N_NOOP("views::LayoutWords", "%n ITEM(S)"),
                                   count);
    case Noun::files:
        break;
    }
    return platform::countText("views::LayoutWords", QT_TRANSLATE_N_NOOP("views::LayoutWords", "%n FILE(S)"), count);
}

} // namespace views
