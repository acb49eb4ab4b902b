// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/Layout.h"
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <stop_token>

namespace shell {

// What the preview window shows for one item, read off the main thread.
// Reading never runs or opens anything but the item itself (a folder's
// entries are listed, not opened), and every kind is bounded: a huge or
// binary file gives a readable excerpt.
struct PreviewContent {
    enum class Kind {
        image,    // `image`
        text,     // `text`: a text file, a property list as text, a folder's listing, a binary excerpt
        external, // a document the desktop's default viewer shows better (PDF, audio, video, ...)
        missing,  // nothing there any more; `text` says so
    };
    Kind kind = Kind::missing;
    QString text;
    QImage image;
    // The text stops before the item's end.
    bool truncated = false;

    static constexpr std::int64_t kTextLimit = 256 * 1024;
    static constexpr std::int64_t kBinaryExcerpt = 4096;
    static constexpr int kFolderEntryLimit = 1000;
    static constexpr std::int64_t kImageLimit = 64 * 1024 * 1024;
};

// Reads `item` for the preview, with sizes as `layout` writes them. A
// symbolic link is shown as itself.
PreviewContent readPreviewContent(const std::filesystem::path &item, std::stop_token stop = {},
                                  engine::Layout layout = engine::Layout::macos);

// A property list's value as indented text ("key = value" lines).
QString propertyListText(const QVariant &value);

} // namespace shell
