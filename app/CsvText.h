// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/CategoryNames.h"
#include "engine/FileItem.h"
#include "engine/GroupedResults.h"

#include <QByteArray>

#include <vector>

namespace app {

// The export text of found items: UTF-8, no byte-order mark, lines ended by
// LF; the header "name,path,category,size", then one line per item in the
// order given: name, path and category name (as `names` words it) in double quotes (a
// quote inside doubled), the size as plain decimal digits. The name is the
// one drawn (control characters escaped), so a spreadsheet shows one line per
// item; the path keeps its exact bytes, so the real name stays recoverable.
QByteArray csvText(const std::vector<engine::FileItem> &items, const engine::CategoryNames &names = {});
// The same for every item of `results`, category after category in their
// order, each list in order.
QByteArray resultsCsvText(const engine::GroupedResults &results, const engine::CategoryNames &names = {});

// The pieces, for writing the text as it is made.
QByteArray csvHeader();
void appendCsvLine(QByteArray &out, const engine::FileItem &item, const engine::CategoryNames &names = {});
// One text field in double quotes, a quote inside doubled, its bytes kept as
// they are (line breaks too): how every text field of an export is written.
void appendCsvField(QByteArray &out, const QByteArray &field);

} // namespace app
