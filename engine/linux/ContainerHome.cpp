// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linux/ContainerHome.h"

#include "platform/FileSystem.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace engine {

namespace {
namespace fs = std::filesystem;

// Mount points escape blanks and backslashes as octal ("\040").
std::string unescaped(const QByteArray &field) {
    std::string out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field.mid(i + 1, 3).toInt(nullptr, 8) > 0) {
            out += char(field.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool isAtOrAbove(const std::string &mountPoint, const std::string &path) {
    return mountPoint == "/" || path == mountPoint || platform::isPathInside(path, mountPoint);
}

} // namespace

ContainerHome ContainerHome::check(const platform::SystemRoots &system, const fs::path &home) {
    if (!system.container)
        return {};
    const std::string &marker = *system.container;
    if (marker == "/run/.toolboxenv" || marker == "/.flatpak-info" || marker.starts_with("$CONTAINER_ID="))
        return {Kind::sharedHome, marker};
    // A file of /proc says it is empty: read it to its end.
    QFile file(QFile::decodeName(QByteArray::fromStdString(system.mountInfo.native())));
    if (!file.open(QIODevice::ReadOnly))
        return {Kind::sharedHome, marker};
    const auto table = std::optional<QByteArray>(file.read(4 * 1024 * 1024));
    // The mount the home lies on: the deepest mount point at or above it.
    const std::string homeText = platform::withoutTrailingSlashes(home.native());
    std::string deepest;
    for (const QByteArray &line : table->split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const std::string mountPoint = unescaped(fields[4]);
        if (isAtOrAbove(mountPoint, homeText) && mountPoint.size() > deepest.size())
            deepest = mountPoint;
    }
    if (deepest.empty())
        return {Kind::sharedHome, marker};
    if (deepest == "/")
        return {Kind::ownHome, marker};
    return {Kind::sharedHome, deepest};
}

} // namespace engine
