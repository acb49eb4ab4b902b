// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HomeBuilder.h"

#include "engine/Locations.h"
#include "tests/support/PropertyListWriter.h"

#include <QBuffer>
#include <QImage>

#include <fstream>
#include <stdexcept>

namespace fixtures {

namespace fs = std::filesystem;

void writeFile(const fs::path &path, std::int64_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    std::string chunk(size_t(std::min<std::int64_t>(bytes, 64 * 1024)), 'x');
    for (std::int64_t left = bytes; left > 0;) {
        const auto n = std::min<std::int64_t>(left, std::int64_t(chunk.size()));
        out.write(chunk.data(), n);
        left -= n;
    }
}

void writeIcns(const fs::path &path) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // icns: magic, total length, then one element ("ic11" is a 32x32 PNG).
    auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    QByteArray element = QByteArray("ic11") + be32(quint32(png.size() + 8)) + png;
    QByteArray file = QByteArray("icns") + be32(quint32(element.size() + 8)) + element;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(file.constData(), file.size());
}

void writeStringsFile(const fs::path &path, const QVariantMap &table) {
    QString text;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QString value = it.value().toString();
        value.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
            .replace(QStringLiteral("\""), QStringLiteral("\\\""));
        text += QStringLiteral("/* localised */\n\"%1\" = \"%2\";\n").arg(it.key(), value);
    }
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

HomeBuilder::HomeBuilder(fs::path home) : home_(std::move(home)) {
    fs::create_directories(home_);
}

// Joining an absolute path would drop the home and reach the real file system.
fs::path HomeBuilder::at(const fs::path &relative) const {
    if (relative.is_absolute())
        throw std::invalid_argument("fixture paths are relative to the home: " + relative.native());
    return home_ / relative;
}

fs::path HomeBuilder::library(const std::string &suffix) const {
    return suffix.empty() ? home_ / "Library" : at(fs::path("Library") / fs::path(suffix).relative_path());
}

HomeBuilder &HomeBuilder::withLibraryFolders() {
    const auto locations = engine::Locations::forHome(home_);
    for (const auto &entry : locations.categoryPaths) {
        for (const auto &folder : entry.folders)
            fs::create_directories(folder);
    }
    fs::create_directories(home_ / "Documents");
    fs::create_directories(home_ / "Applications");
    return *this;
}

fs::path HomeBuilder::file(const fs::path &relative, std::int64_t bytes) {
    const auto path = at(relative);
    writeFile(path, bytes);
    return path;
}

fs::path HomeBuilder::folder(const fs::path &relative) {
    const auto path = at(relative);
    fs::create_directories(path);
    return path;
}

fs::path HomeBuilder::symlink(const fs::path &relative, const fs::path &target) {
    const auto path = at(relative);
    fs::create_directories(path.parent_path());
    fs::create_symlink(target, path);
    return path;
}

fs::path HomeBuilder::bundle(const fs::path &relative, const BundleSpec &recipe) {
    const auto path = at(relative);
    const auto contents = path / "Contents";
    fs::create_directories(contents / "MacOS");
    QVariantMap info;
    if (recipe.identifier)
        info.insert(QStringLiteral("CFBundleIdentifier"), *recipe.identifier);
    if (recipe.displayName)
        info.insert(QStringLiteral("CFBundleDisplayName"), *recipe.displayName);
    if (recipe.bundleName)
        info.insert(QStringLiteral("CFBundleName"), *recipe.bundleName);
    if (recipe.version)
        info.insert(QStringLiteral("CFBundleShortVersionString"), *recipe.version);
    info.insert(QStringLiteral("CFBundlePackageType"), QStringLiteral("APPL"));
    if (recipe.withIcon) {
        info.insert(QStringLiteral("CFBundleIconFile"), QStringLiteral("AppIcon"));
        writeIcns(contents / "Resources" / "AppIcon.icns");
    }
    fixtures::writePropertyList(contents / "Info.plist", info, recipe.binaryPlist);
    if (recipe.localizedName) {
        writeStringsFile(contents / "Resources" / "en.lproj" / "InfoPlist.strings",
                         {{QStringLiteral("CFBundleDisplayName"), *recipe.localizedName}});
    }
    writeFile(contents / "MacOS" / path.stem(), recipe.payloadBytes);
    return path;
}

} // namespace fixtures
