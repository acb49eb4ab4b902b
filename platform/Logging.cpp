// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Logging.h"

namespace logging {
Q_LOGGING_CATEGORY(lcScan, "brushwick.scan")
Q_LOGGING_CATEGORY(lcLinux, "brushwick.linux")
Q_LOGGING_CATEGORY(lcTrash, "brushwick.trash")
Q_LOGGING_CATEGORY(lcJournal, "brushwick.journal")
Q_LOGGING_CATEGORY(lcSettings, "brushwick.settings")
Q_LOGGING_CATEGORY(lcUpdate, "brushwick.update")
Q_LOGGING_CATEGORY(lcResults, "brushwick.results")
} // namespace logging
