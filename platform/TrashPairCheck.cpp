// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrashPairCheck.h"

#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"

#include <sys/stat.h>

#include <cstdlib>

namespace platform {

namespace {

std::string parentOf(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string_view leafOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A real folder (not a link) owned by `uid`.
bool isOwnedFolder(const std::string &path, uid_t uid) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid;
}

// Whether `top` is where a volume is mounted: the root, or a folder on
// another device than its parent.
bool isMountPoint(const std::string &top) {
    if (top == "/")
        return true;
    struct stat self {
    }, parent{};
    return ::lstat(top.c_str(), &self) == 0 && S_ISDIR(self.st_mode) && ::stat(parentOf(top).c_str(), &parent) == 0 &&
           self.st_dev != parent.st_dev;
}

std::string resolved(const std::string &path) {
    char *real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string text(real);
    std::free(real);
    return text;
}

} // namespace

bool isNormalAbsolutePath(std::string_view path) {
    if (path.size() < 2 || path.front() != '/' || path.back() == '/')
        return false;
    for (std::size_t start = 1; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos)
            return false;
        start = end + 1;
    }
    return true;
}

TrashPairCheck::TrashPairCheck(std::filesystem::path homeTrash, uid_t uid)
    : homeTrash_(withoutTrailingSlashes(homeTrash.native())), uid_(uid) {}

TrashPairCheck::Verdict TrashPairCheck::verdict(const std::filesystem::path &trashed,
                                                const std::filesystem::path &original) const {
    const std::string cleanOriginal = withoutTrailingSlashes(original.native());
    const std::string cleanTrashed = withoutTrailingSlashes(trashed.native());
    if (!isNormalAbsolutePath(cleanOriginal) || !isNormalAbsolutePath(cleanTrashed))
        return Verdict::notNormal;
    const auto root = trashFolderHolding(cleanTrashed);
    if (!root)
        return Verdict::notInTrash;
    if (!recordsOriginalIn(*root, cleanTrashed, cleanOriginal))
        return Verdict::otherRecord;
    return Verdict::ok;
}

std::optional<std::string> TrashPairCheck::problem(const std::filesystem::path &trashed,
                                                   const std::filesystem::path &original) const {
    const Verdict found = verdict(trashed, original);
    if (found == Verdict::ok)
        return std::nullopt;
    return reason(found).toStdString();
}

namespace {
const char *reasonText(TrashPairCheck::Verdict verdict) {
    using Verdict = TrashPairCheck::Verdict;
    switch (verdict) {
    case Verdict::ok:
        return "";
    case Verdict::notNormal:
        //: Why an item is not put back from the Trash
        return QT_TRANSLATE_NOOP("platform::TrashPairCheck",
                                 "its record holds a path that is not absolute and normalised");
    case Verdict::notInTrash:
        //: Why an item is not put back from the Trash
        return QT_TRANSLATE_NOOP("platform::TrashPairCheck", "it does not lie in one of this user's Trash folders");
    case Verdict::otherRecord:
        //: Why an item is not put back from the Trash: the record of where it came from
        return QT_TRANSLATE_NOOP("platform::TrashPairCheck", "its Trash record is gone");
    }
    return "";
}
} // namespace

std::string TrashPairCheck::describe(Verdict verdict) {
    return reasonText(verdict);
}

QString TrashPairCheck::reason(Verdict verdict) {
    return tr(reasonText(verdict));
}

std::optional<std::string> TrashPairCheck::trashFolderHolding(const std::string &trashed) const {
    if (!isNormalAbsolutePath(trashed))
        return std::nullopt;
    // The home trash, by its configured path (its folders may be links the user made).
    if (isNormalAbsolutePath(homeTrash_) && isPathInside(trashed, homeTrash_ + "/files")) {
        struct stat files {
        }, info{};
        if (::stat((homeTrash_ + "/files").c_str(), &files) == 0 && S_ISDIR(files.st_mode) &&
            ::stat((homeTrash_ + "/info").c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return homeTrash_;
        return std::nullopt;
    }
    // A volume trash: the first "files" component whose parent is named as one.
    for (std::size_t at = trashed.find("/files/"); at != std::string::npos; at = trashed.find("/files/", at + 1)) {
        const std::string root = trashed.substr(0, at);
        if (root.empty())
            continue;
        auto known = verdicts_.find(root);
        if (known == verdicts_.end())
            known = verdicts_.emplace(root, isUsersVolumeTrash(root)).first;
        if (known->second)
            return root;
    }
    return std::nullopt;
}

bool TrashPairCheck::isUsersVolumeTrash(const std::string &root) const {
    const std::string uid = std::to_string(uid_);
    const std::string_view leaf = leafOf(root);
    const std::string parent = parentOf(root);
    std::string top;
    if (leaf == ".Trash-" + uid) {
        top = parent;
    } else if (leaf == uid && leafOf(parent) == ".Trash") {
        top = parentOf(parent);
        // Only under a shared .Trash an administrator made sticky, never through a link.
        struct stat shared {};
        if (::lstat(parent.c_str(), &shared) != 0 || !S_ISDIR(shared.st_mode) || !(shared.st_mode & S_ISVTX))
            return false;
    } else {
        return false;
    }
    // Made by the move from a resolved folder: a path through a link is not one we wrote.
    return resolved(root) == root && isMountPoint(top) && isOwnedFolder(root, uid_) &&
           isOwnedFolder(root + "/files", uid_) && isOwnedFolder(root + "/info", uid_);
}

} // namespace platform
