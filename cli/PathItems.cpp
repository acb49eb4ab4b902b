// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PathItems.h"

#include "cli/MessageBytes.h"
#include "engine/FileItem.h"
#include "engine/ScanContext.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <QCoreApplication>

#include <map>
#include <string_view>
#include <unordered_set>

namespace cli {

namespace {
struct PathItemsText {
    Q_DECLARE_TR_FUNCTIONS(cli::PathItems)
};
} // namespace

std::optional<std::filesystem::path> targetPath(const std::string &argument, ResolvedFolders *resolved) {
    const std::string text = platform::withoutTrailingSlashes(argument);
    std::filesystem::path path(text);
    const std::string leaf = path.filename().native();
    if (text == "/" || leaf.empty() || leaf == "." || leaf == "..")
        return std::nullopt;
    std::error_code error;
    if (!path.is_absolute()) {
        if (resolved && resolved->currentFolder.empty())
            resolved->currentFolder = std::filesystem::current_path(error);
        path = (resolved ? resolved->currentFolder : std::filesystem::current_path(error)) / path;
    }
    // Many items share a folder: it is resolved once.
    const std::filesystem::path folder = path.parent_path();
    if (resolved) {
        if (const auto known = resolved->folders.find(folder.native()); known != resolved->folders.end())
            return known->second.empty() ? path : known->second / leaf;
    }
    const auto parent = std::filesystem::canonical(folder, error);
    if (resolved)
        resolved->folders.emplace(folder.native(), error ? std::filesystem::path() : parent);
    // A parent that cannot be resolved is kept as given: the move then fails
    // with the item's own message.
    return error ? path : parent / leaf;
}

PathItems itemsForPaths(const std::vector<std::string> &arguments, const engine::Locations &locations) {
    PathItems result;
    // Resolved first, each path once: the items are made from this list, so
    // a long list is held once more only as small views.
    std::vector<std::string> targets;
    targets.reserve(arguments.size());
    ResolvedFolders resolved;
    for (const auto &argument : arguments) {
        const auto path = targetPath(argument, &resolved);
        if (!path) {
            //: %1 is the path typed ("/", "." or "..": never moved).
            result.error =
                messageWithBytes(PathItemsText::tr("refusing to move '%1' to the Trash"), {argument}).toStdString();
            return result;
        }
        targets.push_back(path->native());
    }
    std::vector<engine::FileCategory> categories;
    categories.reserve(targets.size());
    std::map<engine::FileCategory, std::size_t> perCategory;
    for (const auto &target : targets) {
        const auto category = engine::categoryOfPath(locations, target).value_or(engine::FileCategory::other);
        ++perCategory[categories.emplace_back(category)];
    }
    for (const auto &[category, count] : perCategory)
        result.files[category].reserve(count);
    std::unordered_set<std::string_view> seen;
    seen.reserve(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!seen.insert(targets[i]).second)
            continue;
        const std::filesystem::path path(targets[i]);
        const auto category = categories[i];
        result.files[category].push_back(
            engine::FileItem::make(path, platform::displayText(path.filename().native()), category));
    }
    return result;
}

} // namespace cli
