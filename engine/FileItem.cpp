#include "engine/FileItem.h"

#include "platform/ByteCountFormatter.h"
#include "platform/DateFormatting.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileSystem.h"

#include <fcntl.h>

namespace engine {

namespace {
FileItem build(const std::filesystem::path &url, const QString &name, FileCategory category, int parentFd,
               const char *leafName) {
    FileItem item;
    item.id = QUuid::createUuid();
    item.url = url;
    item.name = name;
    item.category = category;
    if (const auto attributes = platform::readAttributesAt(parentFd, leafName)) {
        item.size = attributes->type == platform::FileType::directory
                        ? platform::measureTreeAt(parentFd, leafName)
                        : attributes->size;
        item.dateModified = attributes->modified;
        item.dateCreated = attributes->created;
    }
    item.formattedSize = platform::formatByteCount(item.size);
    item.formattedDateModified = item.dateModified ? platform::formatMediumDate(*item.dateModified) : QString();
    return item;
}
} // namespace

FileItem FileItem::make(const std::filesystem::path &url, const QString &name, FileCategory category) {
    return build(url, name, category, AT_FDCWD, url.c_str());
}

FileItem FileItem::makeAt(const std::filesystem::path &url, const QString &name, FileCategory category,
                          int parentFd, const char *leafName) {
    return build(url, name, category, parentFd, leafName);
}

std::int64_t directorySize(const std::filesystem::path &url) {
    return platform::measureTree(url);
}

} // namespace engine
