// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every reader promises beyond not crashing: a value within the limits.
#include "platform/PropertyListLimits.h"

#include <QVariant>

#include <cstdlib>
#include <utility>
#include <vector>

namespace fuzz {

// Stops the run (a crash libFuzzer records) when `value` nests deeper or
// holds more nodes than the readers allow. Iterative, like the readers.
inline void checkWithinLimits(const QVariant &value) {
    std::vector<std::pair<QVariant, int>> pending{{value, 1}};
    qint64 nodes = 0;
    while (!pending.empty()) {
        auto [item, depth] = std::move(pending.back());
        pending.pop_back();
        ++nodes;
        const bool container = item.typeId() == QMetaType::QVariantList || item.typeId() == QMetaType::QVariantMap;
        if (nodes > platform::kPropertyListMaxNodes || (container && depth > platform::kPropertyListMaxDepth))
            std::abort();
        if (item.typeId() == QMetaType::QVariantList) {
            for (const QVariant &child : item.toList())
                pending.emplace_back(child, depth + 1);
        } else if (item.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = item.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                ++nodes; // the key
                pending.emplace_back(it.value(), depth + 1);
            }
        }
    }
}

} // namespace fuzz
