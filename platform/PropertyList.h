// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QVariant>

#include <filesystem>
#include <optional>

namespace platform {

// Reads a property list file, XML or binary. Answers the root dictionary as a
// QVariantMap (strings, numbers, booleans, dates, data, arrays and nested
// dictionaries; integers as qulonglong, or qlonglong when negative), or
// nothing when the file is missing, larger than 8 MiB, not a property list,
// beyond the readers' limits, or its root is not a dictionary. Any content
// ends quickly in a value or nothing.
std::optional<QVariantMap> readPropertyListDictionary(const std::filesystem::path &file);

// Parses property list bytes (XML or binary); the root must be a dictionary.
std::optional<QVariantMap> parsePropertyListDictionary(const QByteArray &bytes);

} // namespace platform
