// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tests/support/SampleHome.h"

#include <cstddef>
#include <filesystem>

namespace bench {

// A home where the wide scans report much and measure much: the sample home,
// a large tree of four fifths of `entries`, and one fifth in folders named
// like identifiers (com.vendor.word.3) spread over the library folders. Half
// of that fifth, a tenth of the whole, has identifier-like names itself
// (com.vendor.word.3.cache, nested identifier folders), the rest is ordinary
// content with hidden entries and packages. Most of those identities are of
// no installed application, so the leftover scan reports them; a quarter are
// the sample application's, which the deep scan reports. Deterministic.
fixtures::SampleStats makeLeftoverHeavyTree(const std::filesystem::path &home, std::size_t entries);

} // namespace bench
