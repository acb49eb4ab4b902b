// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSet>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True when the path, lower-cased, contains any pattern, lower-cased, as a
// literal substring. An empty pattern excludes everything.
bool isExcluded(const std::filesystem::path &url, const QSet<QString> &patterns);

// The same test prepared once per scan: the patterns are lower-cased up front
// and the per-entry test allocates nothing for ASCII paths.
class ExclusionMatcher {
public:
    explicit ExclusionMatcher(const QSet<QString> &patterns);
    bool empty() const { return patterns_.empty(); }
    bool matches(std::string_view path) const;

private:
    std::vector<std::string> patterns_;
};

} // namespace engine
