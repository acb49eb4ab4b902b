// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace fixtures {

// A chain of `levels` nested folders named `link` below `root`, made and
// removed through open directories: with enough levels it lies far beyond
// PATH_MAX, where calls by path fail. Removal takes whatever a test added.
class DeepChain {
public:
    DeepChain(std::filesystem::path root, int levels, std::string link = "level-xxxx");
    ~DeepChain();
    DeepChain(const DeepChain &) = delete;
    DeepChain &operator=(const DeepChain &) = delete;

    // An open directory for the folder `level` links below the root (0 is the
    // root); the caller closes it. -1 when it cannot be opened.
    int open(int level) const;
    // A file of `bytes` bytes named `name` in the folder `level`.
    void file(int level, const char *name, std::int64_t bytes) const;
    // A folder named `name` in the folder `level`.
    void folder(int level, const char *name) const;
    // The path of the folder `level`, which may be too long to use.
    std::string path(int level) const;
    int levels() const { return levels_; }

private:
    std::filesystem::path root_;
    int levels_;
    std::string link_;
};

// Removes the entry `name` of the open directory `dirFd` with all it holds,
// at any depth.
void removeTreeAt(int dirFd, const char *name);

} // namespace fixtures
