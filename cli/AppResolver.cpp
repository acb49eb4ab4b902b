// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AppResolver.h"

#include "cli/MessageBytes.h"
#include "engine/HomeLayout.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <functional>
#include <iterator>

namespace cli {

namespace {

struct AppResolver {
    Q_DECLARE_TR_FUNCTIONS(cli::AppResolver)
};

std::filesystem::path absoluteFromCwd(const std::string &argument) {
    if (argument.starts_with('/'))
        return argument;
    std::error_code error;
    const auto cwd = std::filesystem::current_path(error);
    return error ? std::filesystem::path(argument) : cwd / argument;
}

bool idsRepeat(const std::vector<engine::AppInfo> &apps) {
    for (auto it = apps.begin(); it != apps.end(); ++it) {
        if (std::any_of(std::next(it), apps.end(), [&](const engine::AppInfo &app) { return app.appId == it->appId; }))
            return true;
    }
    return false;
}

// "NAME (ID)" for each candidate, with the path where two share an id: only
// a path tells those apart.
QByteArray candidateList(const std::vector<engine::AppInfo> &apps) {
    QByteArray out;
    for (const auto &app : apps) {
        const bool shared = std::count_if(apps.begin(), apps.end(),
                                          [&](const engine::AppInfo &other) { return other.appId == app.appId; }) > 1;
        const QByteArray candidate = app.name.toUtf8() + " (" + app.appId.toUtf8() +
                                     (shared ? ", " + QByteArray::fromStdString(app.path.native()) : QByteArray()) +
                                     ")";
        //: Joins the applications of a list, %1 those so far, %2 the next one.
        out = out.isEmpty() ? candidate : messageWithBytes(AppResolver::tr("%1, %2"), {out, candidate});
    }
    return out;
}

// Several applications match `argument`: whole sentences for each layout's words.
QByteArray ambiguity(const std::string &argument, const std::vector<engine::AppInfo> &matches, bool onLinux) {
    const int count = int(matches.size());
    const bool paths = idsRepeat(matches);
    QString message;
    if (onLinux && paths)
        //: %1 is what was typed, %2 lists the applications, each with its id and, where ids repeat, its path.
        message = AppResolver::tr("'%1' matches %n applications; give one of their ids or paths: %2", nullptr, count);
    else if (onLinux)
        //: %1 is what was typed, %2 lists the applications, each with its id.
        message = AppResolver::tr("'%1' matches %n applications; give one of their ids: %2", nullptr, count);
    else if (paths)
        //: %1 is what was typed, %2 lists the applications with their bundle identifiers and paths.
        message = AppResolver::tr("'%1' matches %n applications; give one of their bundle identifiers or paths: %2",
                                  nullptr, count);
    else
        //: %1 is what was typed, %2 lists the applications with their bundle identifiers.
        message =
            AppResolver::tr("'%1' matches %n applications; give one of their bundle identifiers: %2", nullptr, count);
    return messageWithBytes(message, {argument, candidateList(matches)});
}

} // namespace

AppChoice resolveApp(const std::string &argument, const std::vector<engine::AppInfo> &installed,
                     engine::Layout layout) {
    AppChoice choice;
    const bool onLinux = layout == engine::Layout::linuxDesktop;
    const std::string trimmed = platform::withoutTrailingSlashes(argument);
    const bool named = engine::isAppFileName(layout, trimmed);
    const bool looksLikeBundle = named && platform::entryExists(absoluteFromCwd(trimmed));
    if (looksLikeBundle || argument.find('/') != std::string::npos) {
        const auto path = absoluteFromCwd(argument);
        if (!platform::entryExists(path))
            //: %1 is the path typed.
            choice.error = messageWithBytes(AppResolver::tr("no such file: %1"), {argument}).toStdString();
        else
            choice.bundle = path;
        return choice;
    }

    const QString text = QString::fromLocal8Bit(argument);
    const std::string lowered = platform::lowerUtf8(text);
    const std::function<bool(const engine::AppInfo &)> levels[] = {
        [&](const engine::AppInfo &app) { return app.appId == text; },
        [&](const engine::AppInfo &app) { return platform::lowerUtf8(app.name) == lowered; },
        [&](const engine::AppInfo &app) {
            const auto names = engine::appLookupNames(app);
            return std::any_of(names.begin(), names.end(),
                               [&](const QString &name) { return platform::lowerUtf8(name) == lowered; });
        },
    };
    // The first level that matches anything decides: an exact id is never
    // made ambiguous by another app's name or program.
    std::vector<engine::AppInfo> matches;
    for (const auto &matchesLevel : levels) {
        std::copy_if(installed.begin(), installed.end(), std::back_inserter(matches), matchesLevel);
        if (!matches.empty())
            break;
    }
    if (matches.size() == 1)
        choice.app = matches.front();
    else if (matches.empty() && onLinux)
        //: %1 is what was typed.
        choice.error = messageWithBytes(AppResolver::tr("no installed application has the name, application id, "
                                                        "desktop id, program or package '%1' (see brushwick-cli apps, "
                                                        "or give the path of its desktop entry or AppImage)"),
                                        {argument})
                           .toStdString();
    else if (matches.empty())
        //: %1 is what was typed.
        choice.error = messageWithBytes(AppResolver::tr("no installed application has the name or bundle identifier "
                                                        "'%1' (see brushwick-cli apps, or give the bundle's path)"),
                                        {argument})
                           .toStdString();
    else
        choice.error = ambiguity(argument, matches, onLinux).toStdString();
    return choice;
}

} // namespace cli
