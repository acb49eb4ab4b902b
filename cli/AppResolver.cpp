// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AppResolver.h"

#include "engine/HomeLayout.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <QString>

namespace cli {

namespace {

std::filesystem::path absoluteFromCwd(const std::string &argument) {
    if (argument.starts_with('/'))
        return argument;
    std::error_code error;
    const auto cwd = std::filesystem::current_path(error);
    return error ? std::filesystem::path(argument) : cwd / argument;
}

std::string pathList(const std::vector<engine::AppInfo> &apps) {
    std::string out;
    for (const auto &app : apps)
        out += (out.empty() ? "" : ", ") + app.path.native();
    return out;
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
    std::vector<engine::AppInfo> matches;
    for (const auto &app : installed) {
        if (app.appId == text)
            matches.push_back(app);
    }
    if (matches.empty()) {
        const std::string lowered = platform::lowerUtf8(text);
        for (const auto &app : installed) {
            if (platform::lowerUtf8(app.name) == lowered)
                matches.push_back(app);
        }
    }
    if (matches.size() == 1)
        choice.app = matches.front();
    else if (matches.empty() && onLinux)
        choice.error = "no installed application has the name or application id '" + argument +
                       "' (see brushwick-cli apps, or give the path of its desktop entry or AppImage)";
    else if (matches.empty())
        choice.error = "no installed application has the name or bundle identifier '" + argument +
                       "' (see brushwick-cli apps, or give the bundle's path)";
    else
        choice.error = "'" + argument + "' matches " + std::to_string(matches.size()) +
                       " applications; give one of their paths: " + pathList(matches);
    return choice;
}

} // namespace cli
