#include "platform/PropertyList.h"

#include "platform/FileSystem.h"
#include "platform/PropertyListGuard.h"

#include <QDateTime>

#include <plist/plist.h>

#include <memory>

namespace platform {

namespace {
// An Info.plist is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxPropertyListBytes = 8 * 1024 * 1024;
// Nesting deeper than this is not followed (it only guards the recursion).
constexpr int kMaxDepth = 64;

struct PlistDeleter {
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

QVariant toVariant(plist_t node, int depth) {
    if (!node || depth > kMaxDepth)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return text ? QVariant(QString::fromUtf8(text, qsizetype(length))) : QVariant(QString());
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return QVariant(value != 0);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return QVariant(qulonglong(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return QVariant(value);
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Property list dates count from 2001-01-01.
        return QVariant(QDateTime::fromSecsSinceEpoch(978307200LL + sec, Qt::UTC));
    }
    case PLIST_DATA: {
        char *bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        QByteArray data(bytes, qsizetype(length));
        free(bytes);
        return QVariant(data);
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        for (uint32_t i = 0; i < size; ++i)
            list.append(toVariant(plist_array_get_item(node, i), depth + 1));
        return QVariant(list);
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        if (!it)
            return QVariant(map);
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toVariant(value, depth + 1));
            free(key);
        }
        free(it);
        return QVariant(map);
    }
    default:
        return {};
    }
}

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
    default:
        return plist_new_string(value.toString().toUtf8().constData());
    }
}
} // namespace

std::optional<QVariantMap> parsePropertyListDictionary(const QByteArray &bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxPropertyListBytes || !isReasonablePropertyList(bytes))
        return std::nullopt;
    plist_t raw = nullptr;
    const auto length = static_cast<uint32_t>(bytes.size());
    if (plist_is_binary(bytes.constData(), length))
        plist_from_bin(bytes.constData(), length, &raw);
    else
        plist_from_xml(bytes.constData(), length, &raw);
    PlistPtr root(raw);
    if (!root || plist_get_node_type(raw) != PLIST_DICT)
        return std::nullopt;
    return toVariant(raw, 0).toMap();
}

std::optional<QVariantMap> readPropertyListDictionary(const std::filesystem::path &file) {
    const auto bytes = readFileBytes(file, kMaxPropertyListBytes);
    if (!bytes)
        return std::nullopt;
    return parsePropertyListDictionary(*bytes);
}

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
    if (!bytes)
        return false;
    const bool ok = writeFileBytes(file, QByteArray(bytes, qsizetype(length)));
    free(bytes);
    return ok;
}

} // namespace platform
