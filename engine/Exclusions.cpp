// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Exclusions.h"

#include "platform/TextCase.h"

namespace engine {

bool isExcluded(const std::filesystem::path &url, const QSet<QString> &patterns) {
    return ExclusionMatcher(patterns).matches(url.native());
}

ExclusionMatcher::ExclusionMatcher(const QSet<QString> &patterns) {
    patterns_.reserve(size_t(patterns.size()));
    for (const QString &pattern : patterns)
        patterns_.push_back(platform::lowerUtf8(pattern));
}

bool ExclusionMatcher::matches(std::string_view path) const {
    if (patterns_.empty())
        return false;
    // One scratch buffer per thread: no allocation per entry, and a matcher
    // shared between threads stays free of races.
    thread_local std::string lowered;
    platform::lowerUtf8Into(path, lowered);
    for (const std::string &pattern : patterns_) {
        // A containment test covers the prefix test as well.
        if (lowered.find(pattern) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace engine
