// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/GroupedResults.h"
#include "engine/ScanContext.h"

#include <QSet>
#include <QString>

#include <string>
#include <unordered_set>

namespace engine {

// Lower-cased identifiers of the bundles anywhere below the application
// folders (packages and hidden folders are not entered).
std::unordered_set<std::string> installedBundleIdentifiers(const Locations &locations, std::stop_token stop = {});

// Whether a lower-cased name belongs to an installed application: it equals
// an identifier, starts with it and a dot, starts with "group." and it, or is
// one of those behind a ten-character team prefix ("ABCDE12345.com.foo").
bool belongsToInstalled(std::string_view name, const std::unordered_set<std::string> &installed);

// Entries of the library folders named like a bundle identifier of an
// application that is neither part of the system nor installed.
GroupedResults runLeftoverScan(const QSet<QString> &systemBundlePrefixes, const ScanContext &context);

} // namespace engine
