// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform {

enum class FileType { regular, directory, symlink, other };

// What the file system says about one entry; a symbolic link describes itself.
struct FileAttributes {
    FileType type = FileType::other;
    std::int64_t size = 0;
    std::optional<QDateTime> modified;
    std::optional<QDateTime> created;
    std::optional<QDateTime> accessed;
};

// Attributes of `path` without following a final symbolic link; nothing when
// the entry cannot be read (vanished, no permission, name too long).
std::optional<FileAttributes> readAttributes(const std::filesystem::path &path);
// The same for the entry `name` inside the open directory `dirFd`; works at
// any depth, also beyond PATH_MAX.
std::optional<FileAttributes> readAttributesAt(int dirFd, const char *name);
// The system's answer behind readAttributesAt, for a walk that reads many
// entries and converts few: false when the entry cannot be read.
bool readStatxAt(int dirFd, const char *name, struct statx &info);
FileAttributes attributesOf(const struct statx &info);

// True when an entry exists at `path`; a dangling symbolic link exists.
bool entryExists(const std::filesystem::path &path);
// True when `path` is a directory, following symbolic links (as "a folder
// exists here" is asked of a library folder).
bool isDirectory(const std::filesystem::path &path);

// The names in a folder's top level, hidden ones included, in the order the
// file system gives them; nothing when it cannot be listed. The error of a
// failed listing goes to `error` when given.
std::optional<std::vector<std::string>> listDirectory(const std::filesystem::path &path, int *error = nullptr);

// Reads a whole file of at most `maxBytes`; nothing when it is missing,
// unreadable, not a regular file (checked on the descriptor, opened without
// blocking, so a FIFO or device is never read), a file of /proc or /sys, or larger.
std::optional<QByteArray> readFileBytes(const std::filesystem::path &path, std::int64_t maxBytes);
// Replaces `path` with `bytes` atomically (an exclusive temporary file in the
// same folder, then rename); an existing target keeps its permissions. On
// failure the target is untouched and `error`, when given, says why.
bool writeFileBytes(const std::filesystem::path &path, const QByteArray &bytes, QString *error = nullptr);

// The path without trailing slashes ("/" stays "/"), so that paths compare
// and split by whole components.
std::string withoutTrailingSlashes(std::string path);

// True when `path` lies below `folder` by whole components (both without
// trailing slashes): /a/b is inside /a, /ab and /a itself are not.
bool isPathInside(std::string_view path, std::string_view folder);
// True when a folder above `path` (by whole components) is in `paths`.
bool hasAncestorIn(std::string_view path, const std::unordered_set<std::string_view> &paths);
// The text after the last slash (the whole path when it has none).
std::string_view lastPathComponent(std::string_view path);
// True when `path` starts at the root. Checked on its bytes: relative paths
// in outside input (a journal, a trash record) must never be resolved
// against the current folder.
bool isAbsolutePath(const std::filesystem::path &path);

// Writes all of `bytes` to `fd`, across short writes and signals: 0, or the
// errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

// The last component's extension: the text after the last dot, empty for a
// name without one, a name that starts with its only dot, or one that ends in a dot.
std::string_view pathExtension(std::string_view name);
// The last component without its extension (and its dot).
std::string_view deletingPathExtension(std::string_view name);

} // namespace platform
