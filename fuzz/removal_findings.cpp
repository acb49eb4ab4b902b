// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the removal watcher's record of findings: a file in the
// user's data folder that anything the user runs can rewrite.
#include "engine/RemovalFindings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto findings =
        engine::parseRemovalFindings(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (findings.size() > engine::kMaxRemovalFindings)
        std::abort();
    for (const auto &finding : findings) {
        // Only sound findings come out: an id, an app with keys, no negative counts.
        if (finding.id.isNull() || finding.app.identifier.isEmpty() || finding.app.keys.empty() || finding.bytes < 0 ||
            finding.items < 0)
            std::abort();
        (void)engine::removalFindingText(finding);
    }
    return 0;
}
