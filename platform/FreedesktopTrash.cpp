// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"

#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

namespace {

// Moves items to a trash folder on their own volume, writes the record that remembers where they
// came from, and takes them back out. A move first finds the folder (the home trash on the same
// device, otherwise one at the volume's top), then claims a free name by creating its record
// exclusively, and renames the item last. Restoring goes the other way: rename first, then drop
// the record. Folders found are cached across calls and looked up afresh when an error suggests
// they are stale. Errors travel as errno values, with 0 for success.
std::string leafName(const std::string &clean) {
    const auto slash = clean.rfind('/');
    return slash == std::string::npos ? clean : clean.substr(slash + 1);
}

// Works on the text alone and expects no trailing slash: "/a/b" gives "/a", "/a" gives "/" and "a"
// gives ".". The parent of "/" is "/" again, so loops that climb must stop there themselves.
std::string parentOf(const std::string &clean) {
    const auto slash = clean.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : clean.substr(0, slash);
}

// A folder we may put trash into: a real directory (never a link), and for
// volume trashes one we own.
bool isOwnDirectory(const std::string &path, uid_t uid, bool requireOwner) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    // Without requireOwner any real directory passes. lstat does not follow a link, so a link to a
    // directory fails S_ISDIR.
    return S_ISDIR(info.st_mode) && (!requireOwner || info.st_uid == uid);
}

// mkdir with mode 0700 that accepts an existing directory.
int makeFolder(const std::string &path, bool followLink) {
    // Creating first and looking only on EEXIST leaves no gap in which another process could make
    // the folder between a test and the mkdir.
    if (::mkdir(path.c_str(), 0700) == 0)
        return 0;
    const int err = errno;
    if (err != EEXIST)
        return err;
    struct stat info {};
    // The home trash may be reached through a link the user set up; in a volume trash a link could
    // lead anywhere, so there it counts as ENOTDIR.
    const int rc = followLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    if (rc != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

int makeFilesAndInfo(const std::string &root, bool followLink) {
    if (int err = makeFolder(root + "/files", followLink))
        return err;
    return makeFolder(root + "/info", followLink);
}

// The device of `path`, or of its nearest existing ancestor.
std::optional<dev_t> deviceOfNearest(std::string path) {
    while (true) {
        struct stat info {};
        // A trash folder not yet made will be created on the device of its nearest existing
        // ancestor, so that one answers for it. The path should be absolute: the climb ends at
        // "/".
        if (::stat(path.c_str(), &info) == 0)
            return info.st_dev;
        if (path == "/" || path.empty())
            return std::nullopt;
        path = parentOf(path);
    }
}

std::string realPath(const std::string &path) {
    // With a null buffer realpath allocates the result, which must go back through free. On
    // failure its errno is left for the caller to read.
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string text(resolved);
    std::free(resolved);
    return text;
}

// The mount point that holds the directory `realDir` (already resolved).
std::string topDirectoryOf(std::string realDir, dev_t device) {
    // Climbs while the parent is on the same device. With a volume mounted at /mnt/usb,
    // /mnt/usb/a/b climbs to /mnt/usb/a and /mnt/usb, then stops because /mnt has another device.
    // The path must be resolved, since the climb is by text and a link would lead it up the wrong
    // tree.
    while (realDir != "/") {
        const std::string up = parentOf(realDir);
        struct stat info {};
        if (::stat(up.c_str(), &info) != 0 || info.st_dev != device)
            break;
        realDir = up;
    }
    return realDir;
}

// The top directory of a volume trash folder; nothing for the home trash.
std::optional<std::string> topDirectoryOfTrash(const std::filesystem::path &trashRoot) {
    const std::string root = withoutTrailingSlashes(trashRoot.native());
    const std::string leaf = leafName(root);
    const std::string parent = parentOf(root);
    // Both volume forms are told by name: /mnt/usb/.Trash-1000 and /mnt/usb/.Trash/1000 each give
    // /mnt/usb. rfind with position 0 is a test for the prefix.
    if (leaf.rfind(".Trash-", 0) == 0)
        return parent;
    if (leafName(parent) == ".Trash")
        return parentOf(parent);
    return std::nullopt;
}

// The original path as the record of `trashRoot` holds it. A volume trash
// records the path relative to its top directory, so the resolved folder is
// what counts there (an item reached through a linked folder); the home trash
// keeps the path as given.
std::string recordedOriginal(const std::filesystem::path &trashRoot, const std::string &clean) {
    if (!topDirectoryOfTrash(trashRoot))
        return clean;
    // Only the folder is resolved, never the last component, because the item may itself be a link
    // that is being trashed. If /home/u/usb links to /mnt/usb, then /home/u/usb/a.txt is recorded
    // from /mnt/usb/a.txt. A folder that cannot be resolved leaves the path as given.
    const std::string realParent = realPath(parentOf(clean));
    if (realParent.empty())
        return clean;
    return (realParent == "/" ? std::string() : realParent) + "/" + leafName(clean);
}

std::string deletionDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The format yields 19 characters and a NUL, such as 2001-02-03T04:05:06, in local time and
    // without a zone.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

} // namespace

FreedesktopTrash::FreedesktopTrash(std::filesystem::path homeTrash, uid_t uid)
    : homeTrash_(withoutTrailingSlashes(homeTrash.native())), uid_(uid) {}

// A relative value in either variable is ignored, as it would depend on the current folder. With
// neither usable the path is empty, which the trashing methods refuse with EINVAL.
std::filesystem::path FreedesktopTrash::homeTrashFromEnvironment() {
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::filesystem::path(withoutTrailingSlashes(dataHome)) / "Trash";
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(withoutTrailingSlashes(home)) / ".local/share/Trash";
    return {};
}

int FreedesktopTrash::ensureHomeTrash() const {
    if (!isAbsolutePath(homeTrash_))
        return EINVAL;
    if (homeReady_)
        return 0;
    std::error_code ec;
    // Its error is not looked at: if the parents are still missing, the mkdir in makeFolder fails
    // and reports why.
    std::filesystem::create_directories(homeTrash_.parent_path(), ec);
    if (int err = makeFolder(homeTrash_.native(), true))
        return err;
    const int err = makeFilesAndInfo(homeTrash_.native(), true);
    // Only success is remembered, so a failed attempt is repeated on the next call.
    homeReady_ = err == 0;
    return err;
}

// Drops everything cached about folders, so the next lookup asks the file system again. The caches
// are filled from const methods without a lock here, so threads sharing one object need their own
// guard.
void FreedesktopTrash::forgetFolders() const {
    homeReady_ = false;
    homeDevice_.reset();
    trashOfParent_.clear();
}

std::optional<std::filesystem::path> FreedesktopTrash::trashFolderFor(const std::filesystem::path &item,
                                                                      int *error) const {
    auto fail = [&](int err) -> std::optional<std::filesystem::path> {
        if (error)
            *error = err;
        return std::nullopt;
    };
    if (!isAbsolutePath(homeTrash_) || !isAbsolutePath(item))
        return fail(EINVAL);
    // The item's folder decides the volume: the item itself may be a link or a mount point.
    const std::string parent = parentOf(withoutTrailingSlashes(item.native()));
    // Items of one folder share a volume, so a batch from the same folder pays for the lookup
    // once. Failures are not cached.
    if (const auto known = trashOfParent_.find(parent); known != trashOfParent_.end())
        return known->second;
    auto folder = findTrashFolder(parent, error);
    if (folder)
        trashOfParent_.emplace(parent, *folder);
    return folder;
}

std::optional<std::filesystem::path> FreedesktopTrash::findTrashFolder(const std::string &parent, int *error) const {
    auto fail = [&](int err) -> std::optional<std::filesystem::path> {
        if (error)
            *error = err;
        return std::nullopt;
    };
    struct stat parentInfo {};
    // stat follows links, so a linked folder counts as the volume it leads to. That is the device
    // the rename will work on.
    if (::stat(parent.c_str(), &parentInfo) != 0)
        return fail(errno);
    if (!homeDevice_)
        homeDevice_ = deviceOfNearest(homeTrash_.native());
    // A rename cannot cross devices, so the home trash is used only when both sides are on the
    // same one. Otherwise the search goes on for a folder on the item's volume.
    if (homeDevice_ && *homeDevice_ == parentInfo.st_dev) {
        if (int err = ensureHomeTrash())
            return fail(err);
        return homeTrash_;
    }

    const std::string realParent = realPath(parent);
    if (realParent.empty())
        return fail(errno ? errno : ENOENT);
    const std::string top = topDirectoryOf(realParent, parentInfo.st_dev);
    // An empty base for "/" makes the joined paths read "/.Trash" rather than "//.Trash".
    const std::string base = top == "/" ? std::string() : top;
    const std::string uid = std::to_string(uid_);

    // $topdir/.Trash/$uid only under an administrator-made sticky .Trash.
    struct stat shared {};
    const std::string sharedTrash = base + "/.Trash";
    // lstat refuses a .Trash that is a link, and the sticky bit is required because it stops users
    // from removing or renaming each other's folders there.
    if (::lstat(sharedTrash.c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX)) {
        const std::string own = sharedTrash + "/" + uid;
        // An existing folder is accepted only when it is a real directory of this user. The check
        // below is repeated after a successful mkdir too. A failure here is not final: control
        // falls through to the .Trash-UID form.
        if (::mkdir(own.c_str(), 0700) == 0 || (errno == EEXIST && isOwnDirectory(own, uid_, true))) {
            if (isOwnDirectory(own, uid_, true) && makeFilesAndInfo(own, false) == 0)
                return std::filesystem::path(own);
        }
    }

    const std::string ownTrash = base + "/.Trash-" + uid;
    // This is the last choice, so errors from here on go to the caller. A name already taken by a
    // link, a file or another user's folder gives EPERM.
    if (::mkdir(ownTrash.c_str(), 0700) != 0) {
        const int err = errno;
        if (err != EEXIST)
            return fail(err);
        if (!isOwnDirectory(ownTrash, uid_, true))
            return fail(EPERM);
    }
    if (int err = makeFilesAndInfo(ownTrash, false))
        return fail(err);
    return std::filesystem::path(ownTrash);
}

TrashOutcome FreedesktopTrash::trash(const std::filesystem::path &item,
                                     const std::function<void(const std::filesystem::path &)> &beforeMove) const {
    TrashOutcome outcome;
    const std::string clean = withoutTrailingSlashes(item.native());
    const std::string leaf = leafName(clean);
    // "/" has an empty leaf once split, and "." or ".." name a folder by its position, so none of
    // them can serve as a name in files/.
    if (!isAbsolutePath(homeTrash_) || !isAbsolutePath(item) || leaf.empty() || leaf == "." || leaf == "..") {
        outcome.error = EINVAL;
        return outcome;
    }
    // The item's own absence shows as the rename's ENOENT; no stat first.
    // Folders found earlier in the batch may have gone or moved since: one
    // failure that says so looks them up afresh and tries once more.
    for (bool retried = false;; retried = true) {
        int error = 0;
        const auto root = trashFolderFor(clean, &error);
        if (!root) {
            outcome.error = error;
            return outcome;
        }
        outcome.error = trashInto(*root, clean, leaf, beforeMove, outcome.trashedPath);
        // EXDEV means that the cached folder is now on another device, ENOTDIR that a folder on
        // the way was replaced. ENOENT can mean a missing item or a missing trash folder; only
        // when the item still exists are the folders to blame.
        const bool staleFolders =
            outcome.error == EXDEV || outcome.error == ENOTDIR || (outcome.error == ENOENT && entryExists(clean));
        // `retried` becomes true after the first round, so there are at most two, and a lasting
        // error is returned instead of looping.
        if (outcome.error == 0 || retried || !staleFolders)
            return outcome;
        forgetFolders();
    }
}

int FreedesktopTrash::trashInto(const std::filesystem::path &root, const std::string &clean, const std::string &leaf,
                                const std::function<void(const std::filesystem::path &)> &beforeMove,
                                std::filesystem::path &trashedPath) const {
    const std::string original = recordedOriginal(root, clean);
    const std::string files = root.native() + "/files/";
    for (int id = 1; id < 1000000; ++id) {
        // The first try keeps the item's own name; later ones number it: a.txt, a.2.txt, a.3.txt.
        const std::string name = uniqueTrashName(leaf, id);
        // The record comes before the move. Its exclusive creation claims the name, so two
        // processes trashing an a.txt get different ones, and an item never lies in files/ without
        // a record in between.
        const int reserved = writeTrashInfo(root, name, original);
        if (reserved == EEXIST)
            continue;
        if (reserved != 0)
            return reserved;
        // Called with the exact destination before the item moves there. It can run more than once
        // for one item, each time with a new name, and a call does not mean that the move
        // succeeded.
        if (beforeMove)
            beforeMove(files + name);
        const int moved = moveNoReplace(clean, files + name);
        if (moved == 0) {
            trashedPath = files + name;
            return 0;
        }
        ::unlink(trashInfoPath(root, name).c_str());
        // The name can be free in info/ yet taken in files/, by an item without a record. The
        // record just made was removed above, and the next number is tried; other errors end the
        // search.
        if (moved != EEXIST)
            return moved;
    }
    return EEXIST;
}

int FreedesktopTrash::restore(const std::filesystem::path &trashed, const std::filesystem::path &original) const {
    if (!isAbsolutePath(trashed) || !isAbsolutePath(original))
        return EINVAL;
    // An existing entry at the original place is not replaced and gives EEXIST. The record goes
    // only after the move, because removeTrashInfo refuses while the trashed item still stands.
    // Whether its removal worked does not change the result.
    const int err = moveNoReplace(trashed, original);
    if (err == 0)
        removeTrashInfo(trashed);
    return err;
}

std::string percentEncodePath(std::string_view bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Made unsigned so that bytes from 0x80 up give table positions 0 to 15 in the shifts
        // below; a signed char could give negative ones.
        const auto b = static_cast<unsigned char>(c);
        // Slashes stay, so the path remains readable. "%" and newlines are encoded, which makes
        // the text reversible and keeps it on one line of the record: "a b" becomes "a%20b", and a
        // newline becomes "%0A".
        const bool keep = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                          b == '.' || b == '_' || b == '~' || b == '/';
        if (keep) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[b >> 4]);
            out.push_back(hex[b & 15]);
        }
    }
    return out;
}

// Undoes percentEncodePath, and also takes lower-case digits. A "%" without two hex digits after
// it makes the whole text invalid rather than being passed through. "+" stays a plus.
std::optional<std::string> percentDecode(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text: "%20" has i + 2 = 2 below its size 3, while "%2"
        // has 2 against 2 and is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int hi = digit(text[i + 1]), lo = digit(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.push_back(char(hi * 16 + lo));
        // Steps over the two digits; the loop's own increment steps over the "%".
        i += 2;
    }
    return out;
}

std::string trashInfoPathValue(const std::filesystem::path &trashRoot, const std::filesystem::path &original) {
    const std::string path = withoutTrailingSlashes(original.native());
    if (const auto top = topDirectoryOfTrash(trashRoot)) {
        // For the root volume only the leading slash goes. The general test below would look for a
        // slash at path[1] and miss.
        if (*top == "/" && path.size() > 1)
            return percentEncodePath(std::string_view(path).substr(1));
        // With the top /mnt/usb (8 bytes), /mnt/usb/docs/a b has its slash at index 8 and is
        // recorded from index 9 as "docs/a%20b". The slash test keeps /mnt/usb2 from passing as
        // inside. A path elsewhere falls through and is recorded in full.
        if (path.size() > top->size() + 1 && path.compare(0, top->size(), *top) == 0 && path[top->size()] == '/')
            return percentEncodePath(std::string_view(path).substr(top->size() + 1));
    }
    return percentEncodePath(path);
}

std::string trashInfoPath(const std::filesystem::path &trashRoot, std::string_view name) {
    return withoutTrailingSlashes(trashRoot.native()) + "/info/" + std::string(name) + ".trashinfo";
}

int writeTrashInfo(const std::filesystem::path &trashRoot, const std::string &name,
                   const std::filesystem::path &original) {
    const std::string infoPath = trashInfoPath(trashRoot, name);
    // O_EXCL makes creation the claim on the name: EEXIST tells the caller to try another. Mode
    // 0600 keeps the recorded path from other users.
    const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno;
    const std::string text =
        "[Trash Info]\nPath=" + trashInfoPathValue(trashRoot, original) + "\nDeletionDate=" + deletionDateNow() + "\n";
    int err = writeAll(fd, text);
    // close can report a write that failed late, as on a full or remote disk. An error from the
    // write itself came first and is kept.
    if (::close(fd) != 0 && err == 0)
        err = errno;
    // A partial record would block the name and describe nothing, so it is removed. The file was
    // created by this call, so nobody else's record is lost.
    if (err)
        ::unlink(infoPath.c_str());
    return err;
}

std::optional<std::filesystem::path> trashRootOfFilesEntry(const std::filesystem::path &path) {
    const std::string clean = withoutTrailingSlashes(path.native());
    const std::string files = parentOf(clean);
    // Judges by shape: the entry's folder must be called "files" and have an "info" directory
    // beside it. The entry itself need not exist, which removeTrashInfo needs once the item has
    // left.
    if (leafName(files) != "files")
        return std::nullopt;
    const std::string root = parentOf(files);
    struct stat info {};
    if (::stat((root + "/info").c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return std::filesystem::path(root);
}

namespace {

// The record check for `entry`, directly in files/ of `root`, holding `clean` at or below it.
bool entryRecordsOriginal(const std::string &root, const std::string &entry, const std::string &clean,
                          const std::string &originalClean) {
    // The part below the trashed entry must also end the original path. For entry T/files/docs.2,
    // item T/files/docs.2/a/b and original /home/u/docs/a/b, rest is "/a/b" and expected becomes
    // "/home/u/docs". The name in files/ may differ from the original's, so it is not compared.
    const std::string rest = clean.substr(entry.size());
    if (originalClean.size() < rest.size() ||
        originalClean.compare(originalClean.size() - rest.size(), rest.size(), rest) != 0)
        return false;
    const std::string expected = originalClean.substr(0, originalClean.size() - rest.size());
    // The limit keeps an oversized file in info/ from being loaded; one above 64 KiB counts as no
    // match.
    const auto record = readFileBytes(trashInfoPath(root, leafName(entry)), 64 * 1024);
    if (!record)
        return false;
    // The expected path is built the way trashInto and writeTrashInfo build it, so both sides are
    // compared in encoded form and nothing has to be decoded.
    const std::string line = "\nPath=" + trashInfoPathValue(root, recordedOriginal(root, expected)) + "\n";
    // The added newlines let the first and last lines match too, and the search then finds only a
    // whole line: a record of /a/bc does not match /a/b.
    return ("\n" + record->toStdString() + "\n").find(line) != std::string::npos;
}

} // namespace

bool recordsOriginal(const std::filesystem::path &trashed, const std::filesystem::path &original) {
    const std::string clean = withoutTrailingSlashes(trashed.native());
    const std::string originalClean = withoutTrailingSlashes(original.native());
    // Climb to the entry that lies directly in files/; below it the paths must agree.
    for (std::string entry = clean; entry.size() > 1 && entry != "/"; entry = parentOf(entry)) {
        // The nearest folder that has the shape of a trash decides, and the climb ends there
        // whatever the record says.
        const auto root = trashRootOfFilesEntry(entry);
        if (!root)
            continue;
        return entryRecordsOriginal(root->native(), entry, clean, originalClean);
    }
    return false;
}

bool recordsOriginalIn(const std::filesystem::path &trashRoot, const std::filesystem::path &trashed,
                       const std::filesystem::path &original) {
    const std::string root = withoutTrailingSlashes(trashRoot.native());
    const std::string clean = withoutTrailingSlashes(trashed.native());
    const std::string files = root + "/files/";
    // The prefix includes the slash after "files", so the files folder itself and a sibling such
    // as files2 are refused. The caller names the trash, so a files and info pair inside a trashed
    // folder cannot be taken for one.
    if (clean.size() <= files.size() || clean.compare(0, files.size(), files) != 0)
        return false;
    // The search starts behind "files/" and so cuts at the first component: T/files/docs/a gives
    // the entry T/files/docs.
    const auto slash = clean.find('/', files.size());
    const std::string entry = slash == std::string::npos ? clean : clean.substr(0, slash);
    return entryRecordsOriginal(root, entry, clean, withoutTrailingSlashes(original.native()));
}

bool removeTrashInfo(const std::filesystem::path &trashed) {
    const auto root = trashRootOfFilesEntry(trashed);
    if (!root)
        return false;
    // The record belongs to files/NAME; once nothing stands there it is an orphan.
    struct stat info {};
    if (::lstat(trashed.c_str(), &info) == 0)
        return false;
    const std::string infoPath = trashInfoPath(*root, leafName(withoutTrailingSlashes(trashed.native())));
    return ::unlink(infoPath.c_str()) == 0;
}

// Moves within one file system and gives EEXIST rather than replacing an entry at the destination.
// A move to another device fails with EXDEV; nothing is copied.
int moveNoReplace(const std::filesystem::path &src, const std::filesystem::path &dest) {
    if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dest.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    // Only these three errors mean that the kernel or the file system lacks the flag. Others, such
    // as EEXIST or ENOENT, are the real answer.
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP)
        return err;

    // Without RENAME_NOREPLACE: reserve the destination first, so a rename can
    // only ever replace what we made ourselves.
    struct stat info {};
    if (::lstat(src.c_str(), &info) != 0)
        return errno;
    if (S_ISDIR(info.st_mode)) {
        // A rename may replace an empty directory but not a filled one. If someone puts a file
        // into the reserved folder first, the rename fails, and rmdir then leaves that folder
        // alone because it is not empty.
        if (::mkdir(dest.c_str(), 0700) != 0)
            return errno;
        if (::rename(src.c_str(), dest.c_str()) != 0) {
            const int renameErr = errno;
            ::rmdir(dest.c_str());
            return renameErr;
        }
        return 0;
    }
    // A hard link fails when the destination exists, which gives the same promise for files. With
    // flags 0 a symbolic link is linked as itself, not its target. The item has both names until
    // the unlink below.
    if (::linkat(AT_FDCWD, src.c_str(), AT_FDCWD, dest.c_str(), 0) != 0) {
        const int linkErr = errno;
        // These errors say that links are not possible here, so the placeholder way is tried.
        // EEXIST and the rest are final.
        if (linkErr != EPERM && linkErr != EOPNOTSUPP && linkErr != ENOSYS)
            return linkErr;
        // No hard links here: reserve the name with an empty file of our own,
        // then rename over it.
        const int fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return errno;
        ::close(fd);
        if (::rename(src.c_str(), dest.c_str()) != 0) {
            const int renameErr = errno;
            ::unlink(dest.c_str());
            return renameErr;
        }
        return 0;
    }
    if (::unlink(src.c_str()) != 0) {
        // The item could not leave its old place, so the new name is taken back and the source
        // stays as it was.
        const int unlinkErr = errno;
        ::unlink(dest.c_str());
        return unlinkErr;
    }
    return 0;
}

std::string uniqueTrashName(const std::string &name, int id) {
    if (id <= 1)
        return name;
    // The number goes before the first dot, so that a compound ending survives: "a.tar.gz" with 2
    // gives "a.2.tar.gz", "README" gives "README.2" and ".profile" gives ".2.profile". Ids up to 1
    // return the name unchanged.
    const auto dot = name.find('.');
    if (dot == std::string::npos)
        return name + "." + std::to_string(id);
    return name.substr(0, dot) + "." + std::to_string(id) + name.substr(dot);
}

} // namespace platform
