// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"
#include "engine/LeftoverRulesSetting.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

enum class Command { none, apps, scan, leftovers, trash, undo, exclusions, stats, uninstall, watch };
enum class Format { table, csv, json };

// What the user asked for. Operands keep the exact bytes they were given, so
// a path that is not valid UTF-8 reaches the file system unchanged.
struct Invocation {
    Command command = Command::none;
    bool help = false;
    bool version = false;
    std::vector<std::string> operands;
    std::optional<std::string> search; // apps --search
    bool deep = false;
    bool trash = false; // scan --trash
    bool yes = false;
    bool dryRun = false;
    bool list = false;      // undo --list
    bool keepFiles = false; // uninstall --keep-files
    bool enable = false;    // watch --enable
    bool disable = false;   // watch --disable
    Format format = Format::table;
    // --layout: the home's layout, overriding the stored setting.
    std::optional<engine::LayoutChoice> layout;
    // --leftover-rules: every leftover rule even in a container sharing the
    // host's home ("all"), overriding the stored setting.
    std::optional<engine::LeftoverRulesChoice> leftoverRules;
};

struct ParseResult {
    Invocation invocation;
    std::optional<std::string> error; // a usage error, one line
};

// Parses the arguments after the program name. Hand-rolled rather than
// QCommandLineParser, which decodes every argument to text and would lose the
// bytes of a path that is not valid UTF-8.
ParseResult parseCommandLine(const std::vector<std::string> &args);

const char *commandName(Command command);

} // namespace cli
