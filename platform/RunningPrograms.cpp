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
                                            const std::vector<std::string> &executables) {
    const std::string path = withoutTrailingSlashes(pathIn.native());
    std::vector<std::string> forms{path};
    const auto parent = pathIn.parent_path();
    if (char *real = ::realpath(parent.c_str(), nullptr)) {
        const std::string resolved = withoutTrailingSlashes(std::string(real) + "/" + pathIn.filename().native());
        std::free(real);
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
