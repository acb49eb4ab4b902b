// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"

#include <QString>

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

    static LayoutWords of(engine::Layout layout);
};

} // namespace views
