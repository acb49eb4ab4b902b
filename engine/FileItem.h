// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/FileCategory.h"
#include "engine/Layout.h"
#include "engine/MatchReason.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct statx;

namespace engine {

// One found file or folder: a snapshot of its size and dates at the time of
// the scan. Equality is by `id`; two items of one path built separately are
// different items, so code asking "same file?" compares `path`. A scan can
// hold hundreds of thousands, so texts shown for an item are made when shown,
// not kept.
struct FileItem {
    std::uint64_t id = 0; // unique among the items of this process
    // The exact bytes of the path. A string, not a std::filesystem::path: a
    // path keeps a parsed copy of each component beside its text, which
    // costs several times the text itself.
    std::string path;
    FileCategory category = FileCategory::other;
    bool isFolder = false;                    // a directory when it was read (a link is never one)
    MatchReason match = MatchReason::unknown; // the test that found it
    std::int64_t size = 0;
    std::optional<QDateTime> dateModified; // UTC; short enough to live inline
    std::optional<QDateTime> dateCreated;

    // The name shown: the path's last component, unless a different name was
    // given (a bundle shown by its display name). Most items keep none.
    QString name() const;
    // Keeps `name` only where it differs from the last component of `path`,
    // so it is set after the path.
    void setName(const QString &name);
    bool hasGivenName() const { return !givenName_.isNull(); }
    // The name and the path as drawn, control characters escaped.
    QString visibleName() const;
    QString visiblePath() const;

    // The macOS layout's file style ("1.5 MB", the same in every language).
    QString formattedSize() const;
    // In `layout`'s style: the Linux layout's in the user's language ("1,5 MB").
    QString formattedSize(Layout layout) const;
    // Empty without a date.
    QString formattedDateModified() const;

    // Reads the item's attributes (a symbolic link describes itself), measures
    // a folder in full and formats the texts. Never fails: an unreadable item
    // has size 0 and no dates.
    static FileItem make(const std::filesystem::path &url, const QString &name, FileCategory category);
    // The same for a walk, which counts a folder on its way and calls `setSize`
    // when it leaves it: a folder's size is 0 until then. The attributes are
    // read through the open parent directory (which works for entries deeper
    // than PATH_MAX) unless the walk has read them already (`known`).
    static FileItem makeUnmeasuredAt(const std::filesystem::path &url, const QString &name, FileCategory category,
                                     int parentFd, const char *leafName, const struct statx *known = nullptr);
    void setSize(std::int64_t bytes) { size = bytes; }
    // A fresh id, for items built by hand.
    static std::uint64_t nextId();

    // The path as text (searched, copied); visiblePath() is the one drawn.
    QString displayPath() const { return QString::fromStdString(path); }
    const std::string &pathKey() const { return path; }

    friend bool operator==(const FileItem &a, const FileItem &b) { return a.id == b.id; }

private:
    QString givenName_;
};

// The byte total of a folder's contents (hidden files and package contents
// included, links counted as themselves); 0 when it cannot be enumerated.
std::int64_t directorySize(const std::filesystem::path &url);

// A byte count as `layout` writes sizes: the macOS layout's file style, the
// Linux layout's in the user's language (see platform/ByteCountFormatter.h).
QString formatSize(std::int64_t bytes, Layout layout);

} // namespace engine
