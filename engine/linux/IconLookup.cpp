// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/IconLookup.h"

#include "platform/FileSystem.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QXmlStreamReader>

namespace engine {

namespace {
namespace fs = std::filesystem;
const char *const kExtensions[] = {".png", ".svg", ".xpm"};

// No application icon comes near this; a larger file is no icon of ours.
constexpr std::int64_t kMaxIconBytes = 8 * 1024 * 1024;

// Whether an SVG document can be drawn here. It must refer to nothing
// outside itself: every href names a fragment of the document or holds its
// data inline (Qt's renderer would open any other file an <image> names, and
// a FIFO hangs it). Text needs the font database, which only a GUI
// application has: a command line would abort drawing it.
bool isDrawableSvg(const QByteArray &bytes) {
    const bool fonts = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (!fonts && (xml.name() == QLatin1String("text") || xml.name() == QLatin1String("textArea")))
            return false;
        for (const auto &attribute : xml.attributes()) {
            if (!attribute.name().endsWith(QLatin1String("href"), Qt::CaseInsensitive))
                continue;
            const QStringView value = attribute.value().trimmed();
            if (!value.startsWith(u'#') && !value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                return false;
        }
    }
    return !xml.hasError();
}
} // namespace

IconLookup::IconLookup(const std::vector<fs::path> &dataFolders) {
    auto listed = [](const fs::path &path) {
        Folder folder{path, {}};
        if (const auto names = platform::listDirectory(path)) {
            for (const auto &name : *names)
                folder.files.emplace(name, path / name);
        }
        return folder;
    };
    for (const char *size : {"96x96", "128x128", "256x256", "512x512", "scalable", "64x64", "48x48"}) {
        std::vector<Folder> tier;
        for (const auto &data : dataFolders)
            tier.push_back(listed(data / "icons" / "hicolor" / size / "apps"));
        tiers_.push_back(std::move(tier));
    }
    std::vector<Folder> pixmaps;
    for (const auto &data : dataFolders)
        pixmaps.push_back(listed(data / "pixmaps"));
    tiers_.push_back(std::move(pixmaps));
}

std::vector<fs::path> IconLookup::candidates(const QString &icon) const {
    if (icon.isEmpty())
        return {};
    if (icon.startsWith(u'/'))
        return {fs::path(icon.toStdString())};
    if (icon.contains(u'/') || icon == QStringLiteral("..") || icon == QStringLiteral("."))
        return {};
    const std::string name = icon.toStdString();
    std::vector<std::string> fileNames;
    for (const char *extension : kExtensions)
        fileNames.push_back(name + extension);
    // Some entries name the file with its extension, which the theme rules do not foresee.
    for (const char *extension : kExtensions) {
        if (name.ends_with(extension))
            fileNames.push_back(name);
    }
    std::vector<fs::path> found;
    for (const auto &tier : tiers_) {
        for (const auto &folder : tier) {
            for (const auto &fileName : fileNames) {
                if (const auto it = folder.files.find(fileName); it != folder.files.end())
                    found.push_back(it->second);
            }
        }
    }
    return found;
}

std::optional<QImage> IconLookup::load(const QString &icon) const {
    return read(candidates(icon), kMaxSide);
}

std::optional<QImage> IconLookup::read(const std::vector<fs::path> &files, int side) {
    for (const auto &path : files) {
        // Only a regular file of bounded size, read here: the decoder gets
        // bytes, never a path it could open (a FIFO, a device, /proc) itself.
        auto bytes = platform::readFileBytes(path, kMaxIconBytes);
        if (!bytes || bytes->isEmpty())
            continue;
        QBuffer buffer(&*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        const bool scalable = format.startsWith("svg");
        // A compressed SVG cannot be checked for outside references.
        if (scalable && (format != "svg" || !isDrawableSvg(*bytes)))
            continue;
        const QSize size = reader.size();
        if (size.isValid() && (scalable || size.width() > side || size.height() > side))
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
        QImage image;
        if (reader.read(&image) && !image.isNull())
            return image;
    }
    return std::nullopt;
}

} // namespace engine
