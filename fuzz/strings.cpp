// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as an InfoPlist.strings: the old-style text in any encoding,
// or either property-list form.
#include "platform/StringsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto table = platform::parseStrings(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (table && table->size() > 65536)
        std::abort();
    return 0;
}
