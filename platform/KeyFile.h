// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A file in the freedesktop key-file format (desktop entries, Flatpak's
// installation files), read strictly: only blank lines, "#" comments, group
// headers and "Key=Value" lines, keys of A-Z a-z 0-9 and "-" with an optional
// "[locale]"; blanks around "=" are dropped. A file with any other line, a key
// before the first group, or a group given twice is refused as a whole, as
// GLib refuses it; of a key given twice in one group the last one counts.
// QSettings is no substitute: it treats "\" and "," as its own syntax and
// renames keys.
class KeyFile {
public:
    static std::optional<KeyFile> parse(const QByteArray &bytes);
    // At most 1 MiB; nothing when unreadable or refused.
    static std::optional<KeyFile> read(const std::filesystem::path &path);

    const std::string &firstGroup() const { return firstGroup_; }
    std::vector<std::string> groups() const;
    bool hasKey(const std::string &group, const std::string &key) const;

    // The value with \s \n \t \r \\ unescaped; nothing when absent, not
    // valid UTF-8, or holding another escape.
    std::optional<QString> string(const std::string &group, const std::string &key) const;
    // The best Key[locale] for a POSIX locale name ("de_DE.UTF-8@euro":
    // de_DE@euro, de_DE, de@euro, de, then the plain key).
    std::optional<QString> localeString(const std::string &group, const std::string &key,
                                        const std::string &locale) const;
    // "true" or "false" (and GLib's "1" and "0"); nothing otherwise.
    std::optional<bool> boolean(const std::string &group, const std::string &key) const;
    // Parts separated by ";" ("\;" is a literal one), a last ";" optional,
    // empty parts dropped; empty when absent or invalid.
    QStringList stringList(const std::string &group, const std::string &key) const;

private:
    const std::string *raw(const std::string &group, const std::string &key) const;

    std::string firstGroup_;
    std::map<std::string, std::map<std::string, std::string>> groups_;
};

} // namespace platform
