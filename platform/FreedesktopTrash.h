// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// The outcome of one trash move: where the item now lies, or the errno that
// stopped it (0 on success).
struct TrashOutcome {
    std::filesystem::path trashedPath;
    int error = 0;
    bool ok() const { return error == 0; }
};

// The freedesktop.org Trash: the home trash plus one trash per other volume
// ($topdir/.Trash/$uid or $topdir/.Trash-$uid). Every item gets
// info/NAME.trashinfo (created exclusively, so the name is ours) before it is
// renamed to files/NAME, so file managers and trash-list see and restore it.
// Paths are used byte for byte. An instance remembers the trash folders it
// has made and which trash takes each parent folder's items, so a batch
// makes folders and finds volumes once per folder, not once per item: keep
// one for one batch, used by one thread at a time.
class FreedesktopTrash {
public:
    // `homeTrash` is the home trash folder (files/ and info/ below it, created
    // when missing). A relative or empty one is refused by every call (EINVAL).
    explicit FreedesktopTrash(std::filesystem::path homeTrash, uid_t uid = ::getuid());

    // $XDG_DATA_HOME/Trash, or ~/.local/share/Trash when XDG_DATA_HOME is
    // unset, empty or relative. Empty when no absolute home is known.
    static std::filesystem::path homeTrashFromEnvironment();

    const std::filesystem::path &homeTrash() const { return homeTrash_; }

    // Moves `item` (absolute; a symbolic link is moved itself) into the trash
    // of its volume under a free name. Never replaces anything in the trash.
    // On failure nothing is left behind and `error` is the real errno.
    // `beforeMove`, when given, hears each place the item is about to take,
    // after its record is written and just before the rename.
    TrashOutcome trash(const std::filesystem::path &item,
                       const std::function<void(const std::filesystem::path &)> &beforeMove = {}) const;

    // Puts a trashed item back at `original` without ever replacing an
    // occupant, then removes the .trashinfo that records `original`. Answers
    // 0 or the errno of the move (EEXIST when `original` is taken, ENOENT
    // when its parent folder is missing).
    int restore(const std::filesystem::path &trashed, const std::filesystem::path &original) const;

    // The trash folder (files/ and info/ ready) that takes `item`; nothing
    // with the errno in `error` when none can be used.
    std::optional<std::filesystem::path> trashFolderFor(const std::filesystem::path &item, int *error) const;

    // Makes files/ and info/ of the home trash. Answers 0 or the errno.
    int ensureHomeTrash() const;

private:
    std::optional<std::filesystem::path> findTrashFolder(const std::string &parent, int *error) const;
    void forgetFolders() const;
    // Records and moves `clean` into the trash folder `root`; 0 or the errno.
    int trashInto(const std::filesystem::path &root, const std::string &clean, const std::string &leaf,
                  const std::function<void(const std::filesystem::path &)> &beforeMove,
                  std::filesystem::path &trashedPath) const;

    std::filesystem::path homeTrash_;
    uid_t uid_;
    mutable bool homeReady_ = false;
    mutable std::optional<dev_t> homeDevice_;
    mutable std::unordered_map<std::string, std::filesystem::path> trashOfParent_;
};

// The Path= value for `original` in the trash folder `trashRoot`: percent-
// encoded like GLib (every byte except A-Z a-z 0-9 - . _ ~ and /), absolute
// for the home trash, relative to the top directory for a volume trash.
std::string trashInfoPathValue(const std::filesystem::path &trashRoot, const std::filesystem::path &original);
std::string percentEncodePath(std::string_view bytes);
// Nothing when an escape is malformed.
std::optional<std::string> percentDecode(std::string_view text);

// The record of the item named `name` in files/ of the trash folder `trashRoot`:
// trashRoot/info/NAME.trashinfo.
std::string trashInfoPath(const std::filesystem::path &trashRoot, std::string_view name);

// Writes trashRoot/info/NAME.trashinfo exclusively for the item `original`
// that is to arrive at trashRoot/files/NAME. Answers 0 or the errno
// (EEXIST when that name is taken).
int writeTrashInfo(const std::filesystem::path &trashRoot, const std::string &name,
                   const std::filesystem::path &original);

// Removes the .trashinfo of `trashed` (a path directly in a trash files/
// folder) once nothing stands there any more: the record is then an orphan.
// Answers whether one was removed.
bool removeTrashInfo(const std::filesystem::path &trashed);

// When `path` lies directly in a trash files/ folder, that trash folder.
std::optional<std::filesystem::path> trashRootOfFilesEntry(const std::filesystem::path &path);

// Whether the trash record of `trashed` (a path in a trash files/ folder, or
// inside a folder there) still says it came from `original`. A name in the
// Trash is reused once its item has left, so a path kept from an earlier
// batch may name someone else's file by now.
bool recordsOriginal(const std::filesystem::path &trashed, const std::filesystem::path &original);
// The same in the trash folder `trashRoot`, which is known to hold `trashed`
// in its files/ (no climbing, so a folder shaped like a trash inside an entry
// there counts for nothing).
bool recordsOriginalIn(const std::filesystem::path &trashRoot, const std::filesystem::path &trashed,
                       const std::filesystem::path &original);

// Renames `src` to `dest` only when nothing stands at `dest`: renameat2 with
// RENAME_NOREPLACE, or, where the file system lacks it, a reservation that is
// just as safe (mkdir then rename over our own empty folder, or link then
// unlink). Answers 0 or the errno.
int moveNoReplace(const std::filesystem::path &src, const std::filesystem::path &dest);

// A trash name after a clash, as GLib makes it: id 1 is the name itself,
// then "name.2.ext" (the number goes before the first dot) or "name.2".
std::string uniqueTrashName(const std::string &name, int id);

} // namespace platform
