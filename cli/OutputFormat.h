#pragma once
#include "cli/CommandLine.h"
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"

#include <QByteArray>

#include <vector>

namespace cli {

// The installed applications as aligned columns: name, identifier, version, path.
QByteArray appsTable(const std::vector<engine::AppInfo> &apps);

// One line naming the scanned application and its bundle path.
QByteArray appHeading(const engine::AppInfo &app);

// Results by category: a heading with count and size per category, one line
// per item (size, path), then the total.
QByteArray resultsTable(const engine::GroupedResults &results);

// Every item, category after category: the window's CSV export.
QByteArray resultsCsv(const engine::GroupedResults &results);

// Every item in the same order as a JSON list.
QByteArray resultsJson(const engine::GroupedResults &results);

QByteArray formatResults(const engine::GroupedResults &results, Format format);

} // namespace cli
