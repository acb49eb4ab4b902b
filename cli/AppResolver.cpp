// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AppResolver.h"

#include "engine/HomeLayout.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <iterator>

namespace cli {

namespace {

std::filesystem::path absoluteFromCwd(const std::string &argument) {
    if (argument.starts_with('/'))
        return argument;
    std::error_code error;
    const auto cwd = std::filesystem::current_path(error);
    return error ? std::filesystem::path(argument) : cwd / argument;
}

// "NAME (ID)" for each candidate, with the path where two share an id: only
// a path tells those apart.
std::string candidateList(const std::vector<engine::AppInfo> &apps) {
    std::string out;
    for (const auto &app : apps) {
        const bool shared = std::count_if(apps.begin(), apps.end(),
                                          [&](const engine::AppInfo &other) { return other.appId == app.appId; }) > 1;
        out += (out.empty() ? "" : ", ") + app.name.toStdString() + " (" + app.appId.toStdString() +
               (shared ? ", " + app.path.native() : std::string()) + ")";
    }
    return out;
}

bool idsRepeat(const std::vector<engine::AppInfo> &apps) {
    for (auto it = apps.begin(); it != apps.end(); ++it) {
        if (std::any_of(std::next(it), apps.end(), [&](const engine::AppInfo &app) { return app.appId == it->appId; }))
            return true;
    }
    return false;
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
            choice.error = "no such file: " + argument;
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
        choice.error = "no installed application has the name, application id, desktop id, program or package '" +
                       argument + "' (see brushwick-cli apps, or give the path of its desktop entry or AppImage)";
    else if (matches.empty())
        choice.error = "no installed application has the name or bundle identifier '" + argument +
                       "' (see brushwick-cli apps, or give the bundle's path)";
    else
        choice.error = "'" + argument + "' matches " + std::to_string(matches.size()) +
                       " applications; give one of their " + (onLinux ? "ids" : "bundle identifiers") +
                       (idsRepeat(matches) ? " or paths: " : ": ") + candidateList(matches);
    return choice;
}

} // namespace cli
