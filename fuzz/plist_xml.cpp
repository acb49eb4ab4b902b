// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the XML property-list reader.
#include "fuzz/FuzzChecks.h"
#include "platform/PropertyListXml.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (const auto value = platform::readXmlPropertyList(QByteArrayView(data, qsizetype(size))))
        fuzz::checkWithinLimits(*value);
    return 0;
}
