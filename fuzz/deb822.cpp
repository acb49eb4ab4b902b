// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as dpkg's status file (or any other deb822 text).
#include "platform/Deb822.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    platform::Deb822Reader reader(text);
    platform::Deb822Stanza stanza;
    while (reader.next(stanza)) {
        if (stanza.fields().empty() || stanza.fields().size() > platform::Deb822Reader::maxFields)
            std::abort();
        // Every field is a view into the input.
        for (const auto &field : stanza.fields()) {
            if (field.name.empty() || field.name.data() < text.data() ||
                field.value.data() + field.value.size() > text.data() + text.size())
                std::abort();
        }
        // What the dpkg readers ask of every stanza.
        for (const char *name : {"Package", "Version", "Status", "Essential", "Priority"})
            (void)stanza.value(name);
    }
    return 0;
}
