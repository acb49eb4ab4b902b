// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as a desc or files of pacman's local database.
#include "platform/PacmanSections.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    platform::PacmanSections reader(text);
    platform::PacmanSection section;
    std::size_t sections = 0;
    while (reader.next(section)) {
        // Each section takes at least its heading's line: the reader always moves on.
        if (++sections > size || section.values.size() > platform::PacmanSections::maxValues)
            std::abort();
        for (const std::string_view value : section.values) {
            if (value.empty() || value.data() < text.data() || value.data() + value.size() > text.data() + text.size())
                std::abort();
        }
    }
    for (const char *name : {"NAME", "VERSION"})
        (void)platform::PacmanSections::first(text, name);
    return 0;
}
