// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScanContext.h"

#include "platform/FileSystem.h"
#include "platform/TextCase.h"

namespace engine {

std::optional<FileCategory> categoryOfPath(const Locations &locations, std::string_view path) {
    std::optional<FileCategory> found;
    size_t foundLength = 0;
    for (const auto &[category, folders] : locations.categoryPaths) {
        for (const auto &folder : folders) {
            const std::string &text = folder.native();
            if (text.size() > foundLength && platform::isPathInside(path, text)) {
                found = category;
                foundLength = text.size();
            }
        }
    }
    return found;
}

QString pathText(std::string_view bytes) {
    return platform::displayText(bytes);
}

} // namespace engine
