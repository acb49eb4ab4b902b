// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/MessageBytes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace cli {

namespace {

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(cli::CommandLine)
};

// A translated usage error with the user's own bytes in it.
std::string usageError(const QString &message, std::initializer_list<QByteArrayView> arguments = {}) {
    return messageWithBytes(message, arguments).toStdString();
}

std::string unexpectedArgument(const std::string &argument) {
    //: %1 is the argument typed.
    return usageError(QCoreApplication::translate("cli::CommandLine", "unexpected argument '%1'"), {argument});
}

struct CommandRule {
    Command command;
    const char *name;
    std::vector<std::string> flags; // options without a value
    bool takesSearch = false;
};

const std::array<CommandRule, 9> &rules() {
    static const std::array<CommandRule, 9> table = {{
        {Command::apps, "apps", {"--csv", "--json"}, true},
        {Command::scan, "scan", {"--deep", "--csv", "--json", "--trash", "--yes", "--dry-run"}},
        {Command::leftovers, "leftovers", {"--csv", "--json"}},
        {Command::trash, "trash", {"--yes", "--dry-run"}},
        {Command::undo, "undo", {"--list", "--yes", "--dry-run"}},
        {Command::exclusions, "exclusions", {}},
        {Command::stats, "stats", {}},
        {Command::uninstall, "uninstall", {"--yes", "--dry-run", "--keep-files"}},
        {Command::watch, "watch", {"--enable", "--disable"}},
    }};
    return table;
}

void applyFlag(Invocation &invocation, const std::string &flag) {
    if (flag == "--deep")
        invocation.deep = true;
    else if (flag == "--csv")
        invocation.format = Format::csv;
    else if (flag == "--json")
        invocation.format = Format::json;
    else if (flag == "--trash")
        invocation.trash = true;
    else if (flag == "--yes")
        invocation.yes = true;
    else if (flag == "--dry-run")
        invocation.dryRun = true;
    else if (flag == "--list")
        invocation.list = true;
    else if (flag == "--keep-files")
        invocation.keepFiles = true;
    else if (flag == "--enable")
        invocation.enable = true;
    else if (flag == "--disable")
        invocation.disable = true;
}

// Checks that concern the whole command once every argument is read.
std::optional<std::string> validate(const Invocation &in, bool csv, bool json) {
    const auto count = in.operands.size();
    switch (in.command) {
    case Command::apps:
    case Command::leftovers:
    case Command::stats:
        if (count != 0)
            return unexpectedArgument(in.operands.front());
        break;
    case Command::watch:
        if (count != 0)
            return unexpectedArgument(in.operands.front());
        if (in.enable && in.disable)
            return usageError(CommandLine::tr("--enable and --disable cannot be combined"));
        break;
    case Command::scan:
        if (count != 1)
            return count == 0 ? usageError(CommandLine::tr("scan needs one application"))
                              : unexpectedArgument(in.operands[1]);
        if ((in.yes || in.dryRun) && !in.trash)
            return usageError(CommandLine::tr("--yes and --dry-run go with --trash"));
        if (in.trash && (csv || json))
            return usageError(CommandLine::tr("--trash cannot be combined with --csv or --json"));
        break;
    case Command::uninstall:
        if (count != 1)
            return count == 0 ? usageError(CommandLine::tr("uninstall needs one application"))
                              : unexpectedArgument(in.operands[1]);
        break;
    case Command::trash:
        if (count == 0)
            return usageError(CommandLine::tr("trash needs at least one path"));
        break;
    case Command::undo:
        if (count != 0)
            return unexpectedArgument(in.operands.front());
        if (in.list && (in.yes || in.dryRun))
            return usageError(CommandLine::tr("--list cannot be combined with --yes or --dry-run"));
        break;
    case Command::exclusions: {
        const std::string action = count == 0 ? "list" : in.operands.front();
        if (action == "list" && count <= 1)
            break;
        if ((action == "add" || action == "remove") && count == 2)
            break;
        //: %1 is the action typed, add or remove.
        if (action == "add" || action == "remove")
            return usageError(CommandLine::tr("exclusions %1 needs exactly one pattern"), {action});
        //: %1 is what was typed; list, add and remove are the actions' names.
        return usageError(CommandLine::tr("unknown exclusions action '%1' (list, add or remove)"), {action});
    }
    case Command::none:
        break;
    }
    if (csv && json)
        return usageError(CommandLine::tr("--csv and --json cannot be combined"));
    return std::nullopt;
}

} // namespace

const char *commandName(Command command) {
    for (const auto &rule : rules()) {
        if (rule.command == command)
            return rule.name;
    }
    return "";
}

ParseResult parseCommandLine(const std::vector<std::string> &args) {
    ParseResult result;
    Invocation &in = result.invocation;
    const CommandRule *rule = nullptr;
    bool csv = false, json = false, optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (!rule) {
                const auto found =
                    std::find_if(rules().begin(), rules().end(), [&](const CommandRule &r) { return arg == r.name; });
                if (found == rules().end()) {
                    //: %1 is what was typed.
                    result.error = usageError(CommandLine::tr("unknown command '%1'"), {arg});
                    return result;
                }
                rule = &*found;
                in.command = rule->command;
            } else {
                in.operands.push_back(arg);
            }
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            in.help = true;
            continue;
        }
        if (!rule && arg == "--version") {
            in.version = true;
            continue;
        }
        // Valid before or after the command, for every command.
        if (arg == "--layout" || arg.starts_with("--layout=")) {
            std::string value;
            if (arg == "--layout") {
                if (i + 1 >= args.size()) {
                    //: macos, linux and automatic are the values typed after --layout.
                    result.error = usageError(CommandLine::tr("--layout needs macos, linux or automatic"));
                    return result;
                }
                value = args[++i];
            } else {
                value = arg.substr(std::string("--layout=").size());
            }
            in.layout = engine::layoutChoiceFromName(value);
            if (!in.layout) {
                //: %1 is what was typed; macos, linux and automatic are the values --layout takes.
                result.error = usageError(CommandLine::tr("unknown layout '%1' (macos, linux or automatic)"), {value});
                return result;
            }
            continue;
        }
        if (arg == "--leftover-rules" || arg.starts_with("--leftover-rules=")) {
            std::string value;
            if (arg == "--leftover-rules") {
                if (i + 1 >= args.size()) {
                    //: all and automatic are the values typed after --leftover-rules.
                    result.error = usageError(CommandLine::tr("--leftover-rules needs all or automatic"));
                    return result;
                }
                value = args[++i];
            } else {
                value = arg.substr(std::string("--leftover-rules=").size());
            }
            in.leftoverRules = engine::leftoverRulesChoiceFromName(value);
            if (!in.leftoverRules) {
                //: %1 is what was typed; all and automatic are the values --leftover-rules takes.
                result.error = usageError(CommandLine::tr("unknown leftover rules '%1' (all or automatic)"), {value});
                return result;
            }
            continue;
        }
        if (rule && rule->takesSearch && (arg == "--search" || arg.starts_with("--search="))) {
            if (arg == "--search") {
                if (i + 1 >= args.size()) {
                    result.error = usageError(CommandLine::tr("--search needs a text"));
                    return result;
                }
                in.search = args[++i];
            } else {
                in.search = arg.substr(std::string("--search=").size());
            }
            continue;
        }
        if (rule && std::find(rule->flags.begin(), rule->flags.end(), arg) != rule->flags.end()) {
            csv = csv || arg == "--csv";
            json = json || arg == "--json";
            applyFlag(in, arg);
            continue;
        }
        if (rule)
            //: %1 is the option typed, %2 the command's name (scan, trash, ...).
            result.error = usageError(CommandLine::tr("unknown option '%1' for %2"), {arg, rule->name});
        else
            //: %1 is the option typed.
            result.error = usageError(CommandLine::tr("unknown option '%1'"), {arg});
        return result;
    }
    if (in.help || in.version)
        return result;
    if (!rule) {
        result.error = usageError(CommandLine::tr("missing command"));
        return result;
    }
    result.error = validate(in, csv, json);
    return result;
}

} // namespace cli
