// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace views {

// The words the window uses for things each desktop names its own way: the
// macOS layout keeps the Finder's words, the Linux layout a Linux desktop's,
// with an access key in every context-menu item.
struct LayoutWords {
    QString showApp;        // the app list's context menu: show the app's file
    QString revealItem;     // the results' context menu: show an item in its folder
    QString preview;        // the results' context menu: a quick preview
    QString copyIdentifier; // the app list's context menu
    QString copyPath;       // both context menus
    QString copyName;       // the results' context menu
    QString accessTitle;    // the onboarding's third row
    QString accessDetail;
    bool knowsLaunches; // the desktop records when an app was last opened
    // Found items are FILES in the Finder's words; a Linux desktop calls
    // folders FOLDERS, and a mix of folders and files ITEMS.
    bool namesFolders = false;
    // The results' footer and trash confirmation name the ticked size.
    bool showsTickedSize = false;
    // The app list's footer counts the apps the search shows.
    bool countsShownApps = false;
    // A found item's row says, under its path, why it was found.
    bool showsMatchReasons = false;
    engine::Layout layout = engine::Layout::macos;

    static LayoutWords of(engine::Layout layout);
    // A byte count as this layout writes sizes.
    QString size(std::int64_t bytes) const;

    // `count` items of which `folders` are folders, counted: "2 FILES",
    // "1 FOLDER", "3 ITEMS".
    QString countedItems(int count, int folders) const;

    Q_DECLARE_TR_FUNCTIONS(views::LayoutWords)
};

} // namespace views
