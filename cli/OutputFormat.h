// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CommandLine.h"
#include "engine/AppInfo.h"
#include "engine/GroupedResults.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace cli {

// The installed applications as aligned columns: name, identifier, version, path.
QByteArray appsTable(const std::vector<engine::AppInfo> &apps);

// One line naming the scanned application and its bundle path.
QByteArray appHeading(const engine::AppInfo &app);

// Results in one format: a table (a heading with count and size per
// category, one line per item with size and path, then the total), the
// window's CSV export, or every item in the same order as a JSON list.
QByteArray formatResults(const engine::GroupedResults &results, Format format);

// Takes the output a piece at a time; answers false once it can take no more.
using OutputSink = std::function<bool(const QByteArray &)>;
// The same texts as above, handed to `write` item by item, so a long list
// never stands whole in memory; stops at the first piece `write` refuses.
bool writeResults(const engine::GroupedResults &results, Format format, const OutputSink &write);

} // namespace cli
