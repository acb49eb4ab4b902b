// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace engine {

// The arguments of a desktop entry's Exec value (already unescaped as a
// string): blanks separate them, double quotes group them (a backslash
// inside quotes makes the next of " ` $ and backslash literal); field codes
// (%f %U ...) are dropped and %% is a "%". Nothing when a quote is left open.
std::optional<QStringList> splitExecLine(const QString &exec);

// What an Exec line runs, once wrappers are looked through.
struct ExecProgram {
    QString program;            // as written after the wrappers: a path or a bare name
    std::optional<QString> key; // the program's name as an identity key, if it is one
};

// Skips "env" with its VAR=value and options, takes Flatpak's --command=,
// maps /snap/bin/NAME to NAME. Interpreters and launchers (sh, bash, python3,
// java, wine, electron, flatpak, snap, AppRun, ...) give no key: their name
// says nothing about the application.
std::optional<ExecProgram> execProgram(const QStringList &arguments);

// True for a name that is an interpreter or launcher rather than an application.
bool isLauncherName(const QString &basename);

} // namespace engine
