// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WindowTitle.h"

#include "engine/VisibleName.h"

#include <QCoreApplication>

namespace shell {

namespace {
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

// The program's name in the title's capitals: a name, never translated.
const QString kName = QStringLiteral("BRUSHWICK");

QString shownAppName(const engine::AppInfo &app) {
    return engine::visibleName(app.name.toUpper());
}
} // namespace

QString windowTitle(const app::State &state) {
    using app::State;
    return std::visit(
        Overloaded{
            [](const State::Idle &) { return kName; },
            [](const State::Error &) { return kName; },
            [](const State::Scanning &s) {
                //: The window's title while an application is scanned. %1 is the program's name (BRUSHWICK),
                //: %2 the application's name in capitals.
                return QCoreApplication::translate("shell::WindowTitle", "%1 — SCANNING %2")
                    .arg(kName, shownAppName(s.app));
            },
            [](const State::Scanned &s) { return QStringLiteral("%1 \u2014 %2").arg(kName, shownAppName(s.app)); },
            [](const State::Trashing &) {
                //: The window's title; %1 is the program's name (BRUSHWICK).
                return QCoreApplication::translate("shell::WindowTitle", "%1 — MOVING TO TRASH").arg(kName);
            },
            [](const State::Trashed &) {
                //: The window's title after items went to the Trash; %1 is the program's name (BRUSHWICK).
                return QCoreApplication::translate("shell::WindowTitle", "%1 — TRASHED").arg(kName);
            },
            [](const State::LeftoverScanning &) {
                //: The window's title while the home is searched for files of removed apps; %1 is the program's
                //: name (BRUSHWICK).
                return QCoreApplication::translate("shell::WindowTitle", "%1 — SCANNING FOR LEFTOVERS").arg(kName);
            },
            [](const State::LeftoverScanned &) {
                //: The window's title over the results of a leftover scan; %1 is the program's name (BRUSHWICK).
                return QCoreApplication::translate("shell::WindowTitle", "%1 — LEFTOVER SCAN").arg(kName);
            },
        },
        state.value);
}

} // namespace shell
