// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QVariant>

#include <filesystem>

namespace fixtures {

// Writes a dictionary of strings, numbers, booleans, arrays and nested
// dictionaries as an XML or binary property list, through libplist (a
// writer independent of the readers under test). Answers false on failure.
bool writePropertyList(const std::filesystem::path &file, const QVariantMap &root, bool binary);

} // namespace fixtures
