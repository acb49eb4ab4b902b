// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArrayView>
#include <QVariant>

#include <optional>

namespace platform {

// Reads an XML property list (UTF-8, or UTF-16 with a byte-order mark) into
// strings, integers, reals, booleans, dates, data, lists and maps. Nothing for
// bytes that are not one, that nest deeper or hold more nodes than the limits
// allow, or that declare entities of their own. Time is linear in the size.
std::optional<QVariant> readXmlPropertyList(QByteArrayView bytes);

} // namespace platform
