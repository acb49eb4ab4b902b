// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One entry met by a walk. The references are valid only during the visit.
struct WalkEntry {
    std::string_view name;   // last component, exact bytes, NUL-terminated
    const std::string &path; // root path followed by the components down to the entry
    int parentFd;            // open directory that holds the entry
    bool isDirectory;        // a real directory (a symbolic link never is)
    int depth;               // 1 for the root's own children
    // The entry's own attributes (a link describes itself) when the walk had
    // to read them anyway: below a measured folder, or where the directory
    // entry gave no type. Null otherwise, and when they could not be read.
    const struct statx *attributes;
};

enum class WalkAction {
    proceed,      // go on; a folder's entries are visited too
    skipChildren, // a folder's entries are not visited
    measure,      // as proceed, and the folder's size is reported once the walk has left it
    measureOnly,  // as skipChildren, and the folder's size is reported
    stop,         // end the walk
};

struct WalkOptions {
    bool skipHidden = false;   // leave out names starting with "." and all below them
    bool enterPackages = true; // descend into bundles (see isPackageName)
};

// Walks the tree below `root` depth first: the entries of a folder are all
// visited before the walk enters its subfolders. Symbolic links are reported
// but never followed. Only directories are opened, at most a few dozen at a
// time, so the walk works at any depth and its memory grows with the depth of
// the tree and the subfolder count of the folders on the current path, not
// with the number of files. Unreadable folders are skipped. Answers false when
// the root could not be opened.
//
// Measuring: a folder the visitor answers `measure` or `measureOnly` for is
// sized in the same pass, as measureTree would size it. Everything below it
// counts, hidden entries and package contents included, whether visited or
// not; each non-directory below it is read once (its attributes are handed to
// the visit), and nothing outside a measured folder is read. The size goes to
// `measured` when the walk leaves the folder (0 when it cannot be opened).
// When the walk ends early (stopped, or the tree moved under it), the folders
// still open report what was counted; those not yet entered report nothing.
class DirectoryWalker {
public:
    using Visitor = std::function<WalkAction(const WalkEntry &)>;
    using SizeReceiver = std::function<void(const std::string &path, std::int64_t bytes)>;

    bool walk(const std::filesystem::path &root, const WalkOptions &options, const Visitor &visit,
              std::stop_token stop = {});
    bool walk(const std::filesystem::path &root, const WalkOptions &options, const Visitor &visit,
              const SizeReceiver &measured, std::stop_token stop = {});
    // The same for an already open directory; takes ownership of `fd`.
    // `rootPath` is only used to build the entries' paths.
    bool walkOpenDirectory(int fd, std::string_view rootPath, const WalkOptions &options, const Visitor &visit,
                           const SizeReceiver &measured = {}, std::stop_token stop = {});

private:
    // One folder on the current path.
    struct Frame {
        std::string subfolders; // waiting to be entered: a mode byte, the name, a NUL
        size_t next = 0;
        size_t pathLength = 0;
        int fd = -1;            // -1 once closed to bound the open directories
        dev_t device = 0;       // identity, read when `fd` is closed, checked when
        ino_t inode = 0;        // the walk comes back to the folder through ".."
        unsigned char mode = 0; // FolderMode bits
        std::int64_t bytes = 0; // counted below the folder so far
    };

    bool listFolder();
    bool enterNextSubfolder();
    bool leaveFolder();
    void pushFrame(int fd, unsigned char mode);
    void reportSize(const Frame &frame);
    void endEarly();

    std::vector<Frame> frames_;
    size_t depth_ = 0;     // index of the current folder's frame
    size_t firstOpen_ = 0; // frames from here to depth_ hold an open fd
    std::vector<char> buffer_;
    std::string path_;
    const WalkOptions *options_ = nullptr;
    const Visitor *visit_ = nullptr;
    const SizeReceiver *measured_ = nullptr;
    std::stop_token stop_;
};

// The sum of the sizes of all non-directory entries below the folder at
// `path` (hidden entries and package contents included, symbolic links
// counted as themselves). 0 when the folder cannot be opened.
std::int64_t measureTree(const std::filesystem::path &path, std::stop_token stop = {});
// The same for the folder `name` inside the open directory `dirFd`.
std::int64_t measureTreeAt(int dirFd, const char *name, std::stop_token stop = {});

} // namespace platform
