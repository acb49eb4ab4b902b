// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PropertyListWriter.h"

#include "platform/FileSystem.h"

#include <plist/plist.h>

#include <memory>

namespace fixtures {

namespace {
// Nesting deeper than this is not written (it only guards the recursion).
constexpr int kMaxDepth = 64;

// libplist's plist_t is a plain void pointer, hence the unique_ptr to void. Freeing the root node
// frees the whole tree below it.
struct PlistDeleter {
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Converts one value and, for lists and maps, its children. The caller owns the node returned;
// adding it to an array or dictionary passes it to that parent. The root has depth 0, so depth 64
// is still written and depth 65 gives null.
plist_t fromVariant(const QVariant &value, int depth) {
    if (depth > kMaxDepth)
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return plist_new_uint(value.toULongLong());
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray data = value.toByteArray();
        return plist_new_data(data.constData(), uint64_t(data.size()));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        // toList() also converts a QStringList. A child that came back null is left out, which
        // shortens the array but keeps the rest.
        for (const QVariant &item : value.toList()) {
            if (plist_t child = fromVariant(item, depth + 1))
                plist_array_append_item(array, child);
        }
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (plist_t child = fromVariant(it.value(), depth + 1))
                plist_dict_set_item(dict, it.key().toUtf8().constData(), child);
        }
        return dict;
    }
    // Strings come here, and so does a type without a case of its own. One that has no text form
    // becomes an empty string.
    default:
        return plist_new_string(value.toString().toUtf8().constData());
    }
}
} // namespace

bool writePropertyList(const std::filesystem::path &file, const QVariantMap &root, bool binary) {
    PlistPtr node(fromVariant(QVariant(root), 0));
    if (!node)
        return false;
    char *bytes = nullptr;
    uint32_t length = 0;
    if (binary)
        plist_to_bin(static_cast<plist_t>(node.get()), &bytes, &length);
    else
        plist_to_xml(static_cast<plist_t>(node.get()), &bytes, &length);
    // A failed conversion shows as a null buffer. The length is passed on separately because
    // binary lists may contain zero bytes.
    if (!bytes)
        return false;
    const bool ok = platform::writeFileBytes(file, QByteArray(bytes, qsizetype(length)));
    free(bytes);
    return ok;
}

} // namespace fixtures
