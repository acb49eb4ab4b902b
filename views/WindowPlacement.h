// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace views {

// Centres the secondary `window` over `anchor` (the main window), shrinking it
// where the screen it opens on is too small and keeping it wholly on that
// screen. Without an anchor it is centred on its own screen. Call before show.
void placeOver(QWidget *window, const QWidget *anchor);

// As placeOver, and the sheet stays centred over `anchor` while that moves or
// is resized (the window manager may place the main window only after the
// sheet was opened over it).
void attachSheet(QWidget *sheet, QWidget *anchor);

// Escape and Ctrl+W close `window`, as they do other desktop windows.
void closeWithKeys(QWidget *window);

} // namespace views
