// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whether `path` is absolute and lexically normal: no empty, "." or ".."
// component and no trailing slash ("/" itself is not a place anything came from).
bool isNormalAbsolutePath(std::string_view path);

// Checks a pair read back from a file other programs can write (the undo
// journal, a batch's in-progress record) before anything of it is moved or
// deleted. The path in the Trash must be normal and lie in files/ of one of
// this user's Trash folders: the home trash, or $topdir/.Trash/$uid (under a
// sticky, unlinked .Trash) or $topdir/.Trash-$uid of the volume mounted at
// $topdir, each a real folder the user owns; the record of its entry there
// must name the same original, itself absolute and normal. A folder with
// files/ and info/ anywhere else is no Trash. Keeps what it learnt of each
// Trash folder; one thread at a time.
class TrashPairCheck {
    Q_DECLARE_TR_FUNCTIONS(platform::TrashPairCheck)

public:
    enum class Verdict {
        ok,
        notNormal,   // a path is relative or holds "..", "." or an empty component
        notInTrash,  // the item does not lie in one of this user's Trash folders
        otherRecord, // its record is gone or names another original (a reused name)
    };

    explicit TrashPairCheck(std::filesystem::path homeTrash, uid_t uid = ::getuid());

    Verdict verdict(const std::filesystem::path &trashed, const std::filesystem::path &original) const;
    // Nothing when the pair may be put back; else why not, in a few words
    // of the user's language (UTF-8).
    std::optional<std::string> problem(const std::filesystem::path &trashed,
                                       const std::filesystem::path &original) const;
    // Why not, in English, for the log.
    static std::string describe(Verdict verdict);
    // Why not, in the user's language.
    static QString reason(Verdict verdict);

    // The Trash folder whose files/ holds `trashed` (directly, or inside an
    // entry there), when it is one of this user's; the path must be normal.
    std::optional<std::string> trashFolderHolding(const std::string &trashed) const;

private:
    bool isUsersVolumeTrash(const std::string &root) const;

    std::string homeTrash_;
    uid_t uid_;
    mutable std::map<std::string, bool> verdicts_; // volume trash folder -> whether it is the user's
};

} // namespace platform
