// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given as a package header from the rpm database's Packages table.
#include "platform/RpmHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view blob(reinterpret_cast<const char *>(data), size);
    const auto header = platform::RpmHeader::parse(blob);
    if (!header)
        return 0;
    // Every text is a view into the blob, and the name is never empty.
    for (const std::string_view text : {header->name, header->version, header->release, header->arch}) {
        if (!text.empty() && (text.data() < blob.data() || text.data() + text.size() > blob.data() + blob.size()))
            std::abort();
    }
    if (header->name.empty())
        std::abort();
    (void)header->versionRelease();
    // What the catalogue and the checks ask of every header.
    std::size_t files = 0;
    for (const std::string_view prefix : {"/", "/usr/share/applications/", "/usr/lib/modules/6.1/vmlinuz"}) {
        header->forEachFile(prefix, [&](const std::string &path) {
            if (!path.starts_with(prefix))
                std::abort();
            ++files;
            return true;
        });
    }
    if (files > 3 * header->fileCount())
        std::abort();
    return 0;
}
