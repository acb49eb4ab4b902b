// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

namespace platform {

// Bounds both property-list readers keep, whatever the bytes say. They hold
// far more than any real Info.plist or InfoPlist.strings needs.
//
// Nesting deeper than this is refused: a value tree is freed recursively, so
// an unbounded depth would overflow the stack.
constexpr int kPropertyListMaxDepth = 128;
// Values and dictionary keys in one list, counting a binary object once per
// reference to it: bounds the work and the size of the tree handed out.
constexpr qint64 kPropertyListMaxNodes = 1 << 17;

} // namespace platform
