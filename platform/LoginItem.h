// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <filesystem>
#include <optional>

namespace platform {

// Starting a program when the user logs in, through an XDG autostart entry
// that names the program by its absolute path. Enabled while the entry exists
// and the desktop is not told to skip it (Hidden=true or
// X-GNOME-Autostart-enabled=false). Results say whether the change was made;
// callers may ignore them.
class LoginItem {
public:
    // `name` is the entry's Name (what a session's startup list shows).
    LoginItem(std::filesystem::path entryFile, std::filesystem::path program,
              QString name = QStringLiteral("Brushwick"));
    // brushwick.desktop in the autostart folder, for the program now running.
    static LoginItem forRunningProgram();
    // $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when that is unset or relative.
    static std::filesystem::path autostartFolder();

    bool isEnabled() const;
    // Writes the entry whole (replacing any earlier one); false when it could not.
    bool enable() const;
    // Removes the entry; true when none is left.
    bool disable() const;

    // The Exec value that runs `program` with no arguments: quoted, with the
    // characters the format reserves escaped. Nothing for a path that is not
    // absolute or not valid UTF-8 (a desktop entry cannot name it).
    static std::optional<QString> execValue(const std::filesystem::path &program);

    const std::filesystem::path &entryFile() const { return entryFile_; }

private:
    std::filesystem::path entryFile_;
    std::filesystem::path program_;
    QString name_;
};

} // namespace platform
