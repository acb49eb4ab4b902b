// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as lines of pacman's log and of zypper's history.
#include "platform/PackageHistoryLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char *>(data), size);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        for (const auto &event : {platform::pacmanLogEvent(line), platform::zypperHistoryEvent(line)}) {
            // A name that could be taken for a path never comes out.
            if (event && (!platform::isLoggedPackageName(event->name) || !event->date.isValid()))
                std::abort();
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return 0;
}
