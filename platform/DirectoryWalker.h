#pragma once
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
    std::string_view name;   // last component, exact bytes
    const std::string &path; // root path followed by the components down to the entry
    int parentFd;            // open directory that holds the entry
    bool isDirectory;        // a real directory (a symbolic link never is)
    int depth;               // 1 for the root's own children
};

enum class WalkAction { proceed, skipChildren, stop };

struct WalkOptions {
    bool skipHidden = false;   // leave out names starting with "." and all below them
    bool enterPackages = true; // descend into bundles (see isPackageName)
};

// Walks the tree below `root` depth first, visiting every entry once before
// its children. Symbolic links are reported but never followed. Only one
// directory is open at a time, so the walk works at any depth and its memory
// grows with the depth of the tree and the subfolder count of the folders on
// the current path, not with the number of files. Unreadable folders are
// skipped. Answers false when the root could not be opened.
class DirectoryWalker {
public:
    using Visitor = std::function<WalkAction(const WalkEntry &)>;

    bool walk(const std::filesystem::path &root, const WalkOptions &options, const Visitor &visit,
              std::stop_token stop = {});
    // The same for an already open directory; takes ownership of `fd`.
    // `rootPath` is only used to build the entries' paths.
    bool walkOpenDirectory(int fd, std::string_view rootPath, const WalkOptions &options, const Visitor &visit,
                           std::stop_token stop = {});

private:
    struct Frame {
        std::string subfolders; // names separated by NUL, waiting to be entered
        size_t next = 0;
        size_t pathLength = 0;
        dev_t device = 0;
        ino_t inode = 0;
    };
    std::vector<Frame> frames_;
    std::vector<char> buffer_;
    std::string path_;
};

// The sum of the sizes of all non-directory entries below the folder at
// `path` (hidden entries and package contents included, symbolic links
// counted as themselves). 0 when the folder cannot be opened.
std::int64_t measureTree(const std::filesystem::path &path, std::stop_token stop = {});
// The same for the folder `name` inside the open directory `dirFd`.
std::int64_t measureTreeAt(int dirFd, const char *name, std::stop_token stop = {});

} // namespace platform
