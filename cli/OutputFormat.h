// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CommandLine.h"
#include "engine/AppInfo.h"
#include "engine/CategoryNames.h"
#include "engine/GroupedResults.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace cli {

// The installed applications as aligned columns: name, identifier, version, path.
QByteArray appsTable(const std::vector<engine::AppInfo> &apps);

// The installed applications for scripts. CSV: the header
// "id,name,version,origin,source,path,launcher,launchers,program,icon", then one
// line per app, every field quoted as in the results' export; the other
// launchers are joined by ";" (a "\" or ";" inside one escaped by a "\", as
// in a desktop entry's lists). JSON: a list of objects with those keys in that
// order; version, source, launcher, program and icon are null when there is
// none, and a text of exact bytes that is not valid UTF-8 also has its bytes
// in base64 under the key with "BytesBase64" added. A table for Format::table.
QByteArray formatApps(const std::vector<engine::AppInfo> &apps, Format format);

// One line naming the scanned application and its bundle path.
QByteArray appHeading(const engine::AppInfo &app);

// Results in one format: a table (a heading with count and size per
// category, one line per item with size and path, then the total), the
// window's CSV export, or every item in the same order as a JSON list. The
// table and the CSV name the categories as `names` do; a JSON item keeps the
// stable raw value under "category" (what scripts and the tables of known
// places key on) and the layout's word under "categoryName".
QByteArray formatResults(const engine::GroupedResults &results, Format format, const engine::CategoryNames &names = {});

// Takes the output a piece at a time; answers false once it can take no more.
using OutputSink = std::function<bool(const QByteArray &)>;
// The same texts as above, handed to `write` item by item, so a long list
// never stands whole in memory; stops at the first piece `write` refuses.
bool writeResults(const engine::GroupedResults &results, Format format, const OutputSink &write,
                  const engine::CategoryNames &names = {});

} // namespace cli
