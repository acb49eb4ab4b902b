// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include <filesystem>
#include <optional>

namespace platform {

// Reads a localisation .strings file: the old-style `"key" = "value";` text in
// UTF-16 (with a byte-order mark) or UTF-8, or a property list dictionary of
// strings. Nothing when the file is missing or cannot be parsed, is larger
// than 4 MiB or holds more than 65,536 entries.
std::optional<QHash<QString, QString>> readStringsFile(const std::filesystem::path &file);
std::optional<QHash<QString, QString>> parseStrings(const QByteArray &bytes);

} // namespace platform
