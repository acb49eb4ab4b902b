// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileItem.h"

#include "engine/VisibleName.h"
#include "platform/ByteCountFormatter.h"
#include "platform/DateFormatting.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"

#include <fcntl.h>

#include <atomic>

namespace engine {

namespace {
enum class FolderSize { measure, leaveToCaller };

FileItem build(const std::filesystem::path &url, const QString &name, FileCategory category, int parentFd,
               const char *leafName, const struct statx *known, FolderSize folderSize) {
    FileItem item;
    item.id = FileItem::nextId();
    item.path = url;
    item.setName(name);
    item.category = category;
    const auto attributes =
        known ? std::optional(platform::attributesOf(*known)) : platform::readAttributesAt(parentFd, leafName);
    if (attributes) {
        item.isFolder = attributes->type == platform::FileType::directory;
        if (attributes->type != platform::FileType::directory)
            item.size = attributes->size;
        else if (folderSize == FolderSize::measure)
            item.size = platform::measureTreeAt(parentFd, leafName);
        item.dateModified = attributes->modified;
        item.dateCreated = attributes->created;
    }
    return item;
}
} // namespace

FileItem FileItem::make(const std::filesystem::path &url, const QString &name, FileCategory category) {
    return build(url, name, category, AT_FDCWD, url.c_str(), nullptr, FolderSize::measure);
}

FileItem FileItem::makeUnmeasuredAt(const std::filesystem::path &url, const QString &name, FileCategory category,
                                    int parentFd, const char *leafName, const struct statx *known) {
    return build(url, name, category, parentFd, leafName, known, FolderSize::leaveToCaller);
}

std::uint64_t FileItem::nextId() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

QString FileItem::name() const {
    return givenName_.isNull() ? platform::displayText(platform::lastPathComponent(path)) : givenName_;
}

QString FileItem::visibleName() const {
    return engine::visibleName(name());
}

QString FileItem::visiblePath() const {
    return engine::visibleName(displayPath());
}

void FileItem::setName(const QString &name) {
    if (name == platform::displayText(platform::lastPathComponent(path)))
        givenName_ = QString();
    else // never null, so a given empty name is kept as one
        givenName_ = name.isNull() ? QStringLiteral("") : name;
}

QString FileItem::formattedSize() const {
    return platform::formatByteCount(size);
}

QString FileItem::formattedSize(Layout layout) const {
    return formatSize(size, layout);
}

QString FileItem::formattedDateModified() const {
    return dateModified ? platform::formatMediumDate(*dateModified) : QString();
}

std::int64_t directorySize(const std::filesystem::path &url) {
    return platform::measureTree(url);
}

QString formatSize(std::int64_t bytes, Layout layout) {
    return layout == Layout::linuxDesktop ? platform::formatLocalByteCount(bytes) : platform::formatByteCount(bytes);
}

} // namespace engine
