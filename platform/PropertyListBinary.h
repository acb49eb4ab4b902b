// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArrayView>
#include <QVariant>

#include <optional>

namespace platform {

// Reads a binary property list ("bplist00") into the same values as the XML
// reader. Nothing when a table or object lies outside the bytes, a list
// contains itself, or the tree would nest deeper or hold more nodes than the
// limits allow (an object shared by many references counts once for each, and
// so do its bytes).
// A date too far from the present to represent is an invalid QDateTime.
std::optional<QVariant> readBinaryPropertyList(QByteArrayView bytes);

} // namespace platform
