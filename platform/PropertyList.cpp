// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PropertyList.h"

#include "platform/FileSystem.h"
#include "platform/PropertyListBinary.h"
#include "platform/PropertyListXml.h"

namespace platform {

namespace {
// An Info.plist is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxPropertyListBytes = 8 * 1024 * 1024;
} // namespace

std::optional<QVariantMap> parsePropertyListDictionary(const QByteArray &bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxPropertyListBytes)
        return std::nullopt;
    // Read by our own bounded readers: libplist 2.2 asserts, recurses without
    // bound and takes quadratic time on hostile bundles. It only writes the
    // tests' fixtures.
    const auto root = bytes.startsWith("bplist") ? readBinaryPropertyList(bytes) : readXmlPropertyList(bytes);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return root->toMap();
}

std::optional<QVariantMap> readPropertyListDictionary(const std::filesystem::path &file) {
    const auto bytes = readFileBytes(file, kMaxPropertyListBytes);
    if (!bytes)
        return std::nullopt;
    return parsePropertyListDictionary(*bytes);
}

} // namespace platform
