// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the binary property-list reader.
#include "fuzz/FuzzChecks.h"
#include "platform/PropertyListBinary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (const auto value = platform::readBinaryPropertyList(QByteArrayView(data, qsizetype(size))))
        fuzz::checkWithinLimits(*value);
    return 0;
}
