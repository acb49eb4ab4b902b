// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunningPrograms.h"

#include "platform/FileSystem.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace platform {

std::vector<std::string> runningExecutables(const std::filesystem::path &processFolder) {
    std::vector<std::string> executables;
    const auto names = listDirectory(processFolder);
    if (!names)
        return executables;
    std::string buffer(PATH_MAX, '\0');
    for (const auto &name : *names) {
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string link = (processFolder / name / "exe").native();
        const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length <= 0 || size_t(length) >= buffer.size())
            continue;
        std::string target(buffer.data(), size_t(length));
        // A deleted executable is no longer in any item we could move.
        if (target.ends_with(" (deleted)") || target.front() != '/')
            continue;
        if (std::find(executables.begin(), executables.end(), target) == executables.end())
            executables.push_back(std::move(target));
    }
    return executables;
}

std::optional<std::string> executableInside(const std::filesystem::path &pathIn,
                                            const std::vector<std::string> &executables,
                                            std::unordered_map<std::string, std::string> *realParents) {
    if (executables.empty())
        return std::nullopt;
    const std::string path = withoutTrailingSlashes(pathIn.native());
    std::vector<std::string> forms{path};
    const std::string parent = pathIn.parent_path().native();
    std::string realParent;
    bool resolvedBefore = false;
    if (realParents) {
        if (const auto known = realParents->find(parent); known != realParents->end()) {
            realParent = known->second;
            resolvedBefore = true;
        }
    }
    if (!resolvedBefore) {
        if (char *real = ::realpath(parent.c_str(), nullptr)) {
            realParent = real;
            std::free(real);
        }
        if (realParents)
            realParents->emplace(parent, realParent);
    }
    if (!realParent.empty()) {
        const std::string resolved = withoutTrailingSlashes(realParent + "/" + pathIn.filename().native());
        if (resolved != path)
            forms.push_back(resolved);
    }
    for (const auto &executable : executables) {
        for (const auto &form : forms) {
            if (executable == form || isPathInside(executable, form))
                return executable;
        }
    }
    return std::nullopt;
}

} // namespace platform
