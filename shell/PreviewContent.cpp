// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PreviewContent.h"

#include "engine/FileItem.h"

#include "engine/VisibleName.h"
#include "platform/DirectoryWalker.h"
#include "platform/PropertyList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace shell {

namespace {
// Types that run something when a desktop opens them: never handed over.
bool mayRun(const QMimeType &type) {
    for (const char *name :
         {"application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
          "application/x-shellscript", "application/x-desktop", "application/vnd.appimage", "application/x-msdownload",
          "application/x-ms-dos-executable", "application/x-java-archive", "application/x-perl", "application/x-python",
          "application/x-ruby"}) {
        if (type.inherits(QString::fromLatin1(name)))
            return true;
    }
    return false;
}

// Documents a viewer shows and does not run.
bool isDocument(const QMimeType &type) {
    const QString name = type.name();
    return name == QLatin1String("application/pdf") || name.startsWith(QLatin1String("audio/")) ||
           name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("application/vnd.oasis")) ||
           name.startsWith(QLatin1String("application/vnd.openxmlformats"));
}

QString hexExcerpt(const QByteArray &bytes) {
    QString out;
    for (qsizetype line = 0; line < bytes.size(); line += 16) {
        out += QStringLiteral("%1  ").arg(line, 8, 16, QLatin1Char('0'));
        QString printable;
        for (qsizetype i = line; i < line + 16; ++i) {
            if (i < bytes.size()) {
                const auto byte = static_cast<unsigned char>(bytes[i]);
                out += QStringLiteral("%1 ").arg(byte, 2, 16, QLatin1Char('0'));
                printable += byte >= 0x20 && byte < 0x7f ? QChar(byte) : QLatin1Char('.');
            } else {
                out += QStringLiteral("   ");
            }
        }
        out += QLatin1Char(' ') + printable + QLatin1Char('\n');
    }
    return out;
}

bool looksBinary(const QByteArray &head) {
    if (head.contains('\0'))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(head);
    // A cut in the middle of a character at the end is not an error.
    return decoder.hasError() && QString::fromUtf8(head.left(head.size() - 4)).contains(QChar::ReplacementCharacter);
}

void appendValue(QString &out, const QVariant &value, int depth);

void appendIndented(QString &out, int depth) {
    out += QString(depth * 2, QLatin1Char(' '));
}

void appendValue(QString &out, const QVariant &value, int depth) {
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        out += QStringLiteral("{\n");
        for (auto it = map.begin(); it != map.end(); ++it) {
            appendIndented(out, depth + 1);
            out += it.key() + QStringLiteral(" = ");
            appendValue(out, it.value(), depth + 1);
        }
        appendIndented(out, depth);
        out += QStringLiteral("}\n");
        return;
    }
    case QMetaType::QVariantList: {
        out += QStringLiteral("(\n");
        for (const QVariant &element : value.toList()) {
            appendIndented(out, depth + 1);
            appendValue(out, element, depth + 1);
        }
        appendIndented(out, depth);
        out += QStringLiteral(")\n");
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray data = value.toByteArray();
        out += QStringLiteral("<%1 bytes>\n").arg(data.size());
        return;
    }
    case QMetaType::QDateTime:
        out += value.toDateTime().toUTC().toString(Qt::ISODate) + QLatin1Char('\n');
        return;
    case QMetaType::Bool:
        out += value.toBool() ? QStringLiteral("true\n") : QStringLiteral("false\n");
        return;
    default:
        out += value.toString() + QLatin1Char('\n');
    }
}

PreviewContent textContent(QString text, bool truncated) {
    PreviewContent content;
    content.kind = PreviewContent::Kind::text;
    content.text = std::move(text);
    content.truncated = truncated;
    return content;
}

PreviewContent folderListing(const std::filesystem::path &folder, std::stop_token stop, engine::Layout layout) {
    struct Entry {
        QString name;
        bool folder;
        std::int64_t size;
    };
    std::vector<Entry> entries;
    std::error_code error;
    bool truncated = false;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (stop.stop_requested())
            break;
        if (int(entries.size()) >= PreviewContent::kFolderEntryLimit) {
            truncated = true;
            break;
        }
        const bool isFolder = it->is_directory(error) && !it->is_symlink(error);
        struct stat info {};
        const std::int64_t size = isFolder                                  ? platform::measureTree(it->path(), stop)
                                  : ::lstat(it->path().c_str(), &info) == 0 ? std::int64_t(info.st_size)
                                                                            : 0;
        entries.push_back(
            {engine::visibleName(QString::fromStdString(it->path().filename().native())), isFolder, size});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    QString text;
    for (const Entry &entry : entries) {
        // Beside "53 bytes", an empty file reads "0 bytes", not "Zero KB".
        //: The size of an empty file in a folder's listing.
        const QString size = entry.size == 0 ? QCoreApplication::translate("shell::PreviewContent", "0 bytes")
                                             : engine::formatSize(entry.size, layout);
        text += size + QString(std::max<qsizetype>(1, 12 - size.size()), QLatin1Char(' ')) + entry.name +
                (entry.folder ? QStringLiteral("/") : QString()) + QLatin1Char('\n');
    }
    if (entries.empty())
        text = error ? QCoreApplication::translate("shell::PreviewContent", "This folder cannot be read.")
                     : QCoreApplication::translate("shell::PreviewContent", "This folder is empty.");
    return textContent(text, truncated);
}
} // namespace

QString propertyListText(const QVariant &value) {
    QString out;
    appendValue(out, value, 0);
    return out;
}

PreviewContent readPreviewContent(const std::filesystem::path &item, std::stop_token stop, engine::Layout layout) {
    struct stat info {};
    if (::lstat(item.c_str(), &info) != 0) {
        PreviewContent content;
        content.text = QCoreApplication::translate("shell::PreviewContent", "This item is no longer there.");
        return content;
    }
    if (S_ISLNK(info.st_mode)) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(item, error);
        return textContent(
            //: %1 is the path the link points to.
            QCoreApplication::translate("shell::PreviewContent", "Symbolic link to %1")
                .arg(engine::visibleName(QString::fromStdString(target.native()))),
            false);
    }
    if (S_ISDIR(info.st_mode))
        return folderListing(item, stop, layout);
    if (!S_ISREG(info.st_mode))
        return textContent(QCoreApplication::translate("shell::PreviewContent", "A special file: nothing to show."),
                           false);

    const QString name = QFile::decodeName(QByteArray::fromStdString(item.native()));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        //: %1 is the system's reason (already in the user's language).
        return textContent(QCoreApplication::translate("shell::PreviewContent", "This file cannot be read: %1")
                               .arg(file.errorString()),
                           false);
    const QByteArray head = file.peek(4096);
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, head);
    const std::int64_t size = info.st_size;

    const bool plist = head.startsWith("bplist00") || type.inherits(QStringLiteral("application/x-plist")) ||
                       (head.contains("<plist") && head.contains("<?xml"));
    if (plist) {
        if (const auto root = platform::readPropertyListDictionary(item))
            return textContent(propertyListText(*root), false);
    }
    if (type.name().startsWith(QLatin1String("image/")) && size <= PreviewContent::kImageLimit) {
        QImageReader reader(&file);
        reader.setAutoTransform(true);
        PreviewContent content;
        content.image = reader.read();
        if (!content.image.isNull()) {
            content.kind = PreviewContent::Kind::image;
            return content;
        }
        file.seek(0);
    }
    const bool executable = (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
    if (isDocument(type) && !executable && !mayRun(type)) {
        PreviewContent content;
        content.kind = PreviewContent::Kind::external;
        return content;
    }
    if (!looksBinary(head)) {
        const QByteArray bytes = file.read(PreviewContent::kTextLimit);
        return textContent(QString::fromUtf8(bytes), size > PreviewContent::kTextLimit);
    }
    const QByteArray bytes = file.read(PreviewContent::kBinaryExcerpt);
    return textContent(hexExcerpt(bytes), size > PreviewContent::kBinaryExcerpt);
}

} // namespace shell
