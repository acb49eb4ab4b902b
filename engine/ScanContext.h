// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Exclusions.h"
#include "engine/Locations.h"

#include <QString>

#include <functional>
#include <stop_token>

namespace engine {

// Called with a detail text and a fraction from 0 to 1.
using ScanProgressHandler = std::function<void(const QString &detail, double fraction)>;

// What one run of a scan works with: the folders, the exclusion patterns read
// at its start, where its progress goes and the token that cancels it.
struct ScanContext {
    const Locations &locations;
    const ExclusionMatcher &exclusions;
    ScanProgressHandler progress;
    std::stop_token stop;

    void report(const QString &detail, double fraction) const {
        if (progress)
            progress(detail, fraction);
    }
    bool cancelled() const { return stop.stop_requested(); }
};

// The category of the library folder that holds `path` by whole path
// components, the deepest such folder winning; nothing outside them all.
std::optional<FileCategory> categoryOfPath(const Locations &locations, std::string_view path);

// Display text for a path or name with its exact bytes.
QString pathText(std::string_view bytes);

} // namespace engine
