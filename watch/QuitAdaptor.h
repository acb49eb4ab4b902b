// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QObject>

namespace watch {

// The watcher's object on the session bus: turning the watch off in the
// preferences or with the command line stops this session's watcher too.
class QuitAdaptor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.brushwick.Brushwick.RemovalWatch")
public:
    using QObject::QObject;

public slots:
    Q_SCRIPTABLE void Quit() { QCoreApplication::quit(); }
};

} // namespace watch
