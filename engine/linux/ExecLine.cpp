// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/ExecLine.h"

#include <QRegularExpression>

namespace engine {

namespace {

QString basename(const QString &path) {
    return path.section(u'/', -1);
}

bool isFieldCode(const QString &argument) {
    static const QString codes = QStringLiteral("fFuUickdDnNvm");
    return argument.size() == 2 && argument[0] == u'%' && codes.contains(argument[1]);
}

} // namespace

bool isLauncherName(const QString &name) {
    static const QRegularExpression launchers(
        QStringLiteral(
            "^(sh|bash|dash|zsh|ksh|csh|tcsh|fish|env|exec|nice|ionice|taskset|nohup|setsid|pkexec|sudo|gksu|kdesu|"
            "python[0-9.]*|pypy[0-9.]*|perl[0-9.]*|ruby[0-9.]*|node|nodejs|deno|gjs|lua[0-9.]*|php[0-9.]*|java|"
            "javaw|mono|dotnet|wine|wine64|wine-stable|electron[0-9]*|flatpak|snap|apprun|xdg-open|gtk-launch|"
            "gio|kioclient[0-9]*|kde-open[0-9]*|exo-open|x-terminal-emulator|"
            "firejail|bwrap|proton|appimagelauncher)$"),
        QRegularExpression::CaseInsensitiveOption);
    return launchers.match(name).hasMatch();
}

std::optional<QStringList> splitExecLine(const QString &exec) {
    QStringList arguments;
    QString current;
    bool inArgument = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size() && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else {
                current += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == u'"')
            quoted = true;
        else
            current += c;
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments.append(current);
    QStringList result;
    for (const QString &argument : std::as_const(arguments)) {
        if (isFieldCode(argument))
            continue;
        result.append(QString(argument).replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
    return result;
}

std::optional<ExecProgram> execProgram(const QStringList &arguments) {
    qsizetype i = 0;
    // env [-i] [-u NAME] [VAR=value...] PROGRAM
    while (i < arguments.size() && basename(arguments[i]) == QStringLiteral("env")) {
        ++i;
        while (i < arguments.size()) {
            const QString &a = arguments[i];
            if (a == QStringLiteral("-u") || a == QStringLiteral("--unset") || a == QStringLiteral("-C")) {
                i += 2;
            } else if (a.startsWith(u'-') || (a.contains(u'=') && !a.startsWith(u'/'))) {
                ++i;
            } else {
                break;
            }
        }
    }
    if (i >= arguments.size() || arguments[i].isEmpty())
        return std::nullopt;
    ExecProgram result{arguments[i], std::nullopt};
    const QString name = basename(result.program);
    if (name == QStringLiteral("flatpak")) {
        for (qsizetype j = i + 1; j < arguments.size(); ++j) {
            if (arguments[j].startsWith(QStringLiteral("--command="))) {
                const QString command = basename(arguments[j].mid(10));
                if (!command.isEmpty() && !isLauncherName(command))
                    result.key = command;
            }
        }
        return result;
    }
    if (result.program.startsWith(QStringLiteral("/snap/bin/"))) {
        result.key = name;
        return result;
    }
    if (!name.isEmpty() && !isLauncherName(name))
        result.key = name;
    return result;
}

} // namespace engine
