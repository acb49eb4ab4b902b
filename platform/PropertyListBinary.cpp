// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PropertyListBinary.h"

#include "platform/PropertyListLimits.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

using u64 = std::uint64_t;

constexpr u64 kHeaderBytes = 8;
constexpr u64 kTrailerBytes = 32;
// Property list dates count seconds from 2001-01-01 UTC.
constexpr qint64 kReferenceDateMSecs = 978307200000LL;
// About ten thousand years either side; further than that is not a date we
// can show, and converting it could overflow.
constexpr double kMaxDateSeconds = 3.2e11;
// Bytes of strings and data copied out, counting a shared one each time it is
// named: twice the largest file, far more than a real list repeats.
constexpr u64 kMaxCopiedBytes = 16 * 1024 * 1024;

class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView bytes)
        : data_(reinterpret_cast<const unsigned char *>(bytes.data())), size_(u64(bytes.size())) {}

    std::optional<QVariant> read() {
        if (size_ < kHeaderBytes + 2 + kTrailerBytes || std::memcmp(data_, "bplist00", kHeaderBytes) != 0)
            return std::nullopt;
        objectsEnd_ = size_ - kTrailerBytes;
        const unsigned char *trailer = data_ + objectsEnd_;
        offsetSize_ = trailer[6];
        refSize_ = trailer[7];
        count_ = bigEndian(trailer + 8, 8);
        const u64 top = bigEndian(trailer + 16, 8);
        const u64 tableOffset = bigEndian(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || count_ == 0 || top >= count_ ||
            tableOffset < kHeaderBytes || tableOffset >= objectsEnd_ ||
            (objectsEnd_ - tableOffset) / offsetSize_ < count_)
            return std::nullopt;
        table_ = data_ + tableOffset;
        open_.assign(count_, false);
        QVariant root;
        if (!object(top, 0, root))
            return std::nullopt;
        return root;
    }

private:
    static u64 bigEndian(const unsigned char *p, unsigned width) {
        u64 value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = (value << 8) | p[i];
        return value;
    }

    bool countNodes(u64 nodes = 1) {
        nodes_ += nodes;
        return nodes_ <= u64(kPropertyListMaxNodes);
    }

    // Where object `index` starts, when that lies inside the object area.
    std::optional<u64> offsetOf(u64 index) const {
        const u64 offset = bigEndian(table_ + index * offsetSize_, offsetSize_);
        if (offset < kHeaderBytes || offset >= objectsEnd_)
            return std::nullopt;
        return offset;
    }

    // Whether `count` items of `width` bytes fit from `position` to the end of
    // the object area.
    bool fits(u64 position, u64 count, u64 width) const {
        return position <= objectsEnd_ && count <= (objectsEnd_ - position) / width;
    }

    // The element count of a data, string or container object whose marker is
    // at `offset`; `position` moves past the marker and any extended count.
    std::optional<u64> length(u64 offset, u64 &position) const {
        position = offset + 1;
        const u64 small = data_[offset] & 0x0F;
        if (small != 0x0F)
            return small;
        if (position >= objectsEnd_ || (data_[position] >> 4) != 0x1)
            return std::nullopt;
        const unsigned width = 1u << (data_[position] & 0x0F);
        if (width > 8 || !fits(position + 1, width, 1))
            return std::nullopt;
        const u64 count = bigEndian(data_ + position + 1, width);
        position += 1 + width;
        return count;
    }

    bool object(u64 index, int depth, QVariant &out) {
        const auto offset = offsetOf(index);
        if (!offset)
            return false;
        const unsigned char marker = data_[*offset];
        switch (marker >> 4) {
        case 0x0:
            if (!countNodes())
                return false;
            if (marker == 0x08 || marker == 0x09)
                out = QVariant(marker == 0x09);
            else if (marker == 0x00 || marker == 0x0F)
                out = QVariant();
            else
                return false;
            return true;
        case 0x1:
            return countNodes() && integer(*offset, out);
        case 0x2:
            return countNodes() && real(*offset, out);
        case 0x3:
            return countNodes() && date(*offset, out);
        case 0x8:
            // Handed out as a map of one key and value: three nodes.
            return countNodes(3) && uid(*offset, out);
        case 0x4:
        case 0x5:
        case 0x6:
        case 0xA:
        case 0xC:
        case 0xD:
            return shared(index, *offset, depth, out);
        default:
            return false;
        }
    }

    // Strings, data and containers. An object named by several references is
    // decoded for each: the node limit and the byte budget bound the repeats.
    bool shared(u64 index, u64 offset, int depth, QVariant &out) {
        const int type = data_[offset] >> 4;
        if (type == 0x4 || type == 0x5 || type == 0x6)
            return countNodes() && (type == 0x4 ? data(offset, out) : string(offset, out));
        if (open_[index] || depth >= kPropertyListMaxDepth)
            return false; // a container that contains itself, or nesting too deep
        open_[index] = true;
        const bool ok = type == 0xD ? dictionary(offset, depth, out) : array(offset, depth, out);
        open_[index] = false;
        return ok;
    }

    // Spends `bytes` of the budget for copying strings and data out.
    bool spend(u64 bytes) {
        if (bytes > kMaxCopiedBytes - copied_)
            return false;
        copied_ += bytes;
        return true;
    }

    bool integer(u64 offset, QVariant &out) const {
        const unsigned width = 1u << (data_[offset] & 0x0F);
        if (width > 16 || !fits(offset + 1, width, 1))
            return false;
        // Sixteen bytes hold an unsigned value above the signed range in the
        // low eight; eight bytes are signed; fewer are unsigned.
        const unsigned char *p = data_ + offset + 1 + (width == 16 ? 8 : 0);
        const u64 value = bigEndian(p, width == 16 ? 8 : width);
        if (width == 8 && qint64(value) < 0)
            out = QVariant(qlonglong(value));
        else
            out = QVariant(qulonglong(value));
        return true;
    }

    bool real(u64 offset, QVariant &out) const {
        const unsigned width = 1u << (data_[offset] & 0x0F);
        if ((width != 4 && width != 8) || !fits(offset + 1, width, 1))
            return false;
        const u64 bits = bigEndian(data_ + offset + 1, width);
        if (width == 4) {
            float value = 0;
            const auto narrow = std::uint32_t(bits);
            std::memcpy(&value, &narrow, sizeof value);
            out = QVariant(double(value));
        } else {
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            out = QVariant(value);
        }
        return true;
    }

    bool date(u64 offset, QVariant &out) const {
        if (data_[offset] != 0x33 || !fits(offset + 1, 8, 1))
            return false;
        const u64 bits = bigEndian(data_ + offset + 1, 8);
        double seconds = 0;
        std::memcpy(&seconds, &bits, sizeof seconds);
        if (!std::isfinite(seconds) || std::fabs(seconds) > kMaxDateSeconds) {
            out = QVariant(QDateTime());
            return true;
        }
        const auto msecs = qint64(std::llround(seconds * 1000.0));
        out = QVariant(QDateTime::fromMSecsSinceEpoch(kReferenceDateMSecs + msecs, Qt::UTC));
        return true;
    }

    bool uid(u64 offset, QVariant &out) const {
        const unsigned width = (data_[offset] & 0x0F) + 1u;
        if (width > 8 || !fits(offset + 1, width, 1))
            return false;
        // The XML form writes a UID as this one-key dictionary.
        out = QVariant(QVariantMap{{QStringLiteral("CF$UID"), qulonglong(bigEndian(data_ + offset + 1, width))}});
        return true;
    }

    bool data(u64 offset, QVariant &out) {
        u64 position = 0;
        const auto count = length(offset, position);
        if (!count || !fits(position, *count, 1) || !spend(*count))
            return false;
        out = QVariant(QByteArray(reinterpret_cast<const char *>(data_ + position), qsizetype(*count)));
        return true;
    }

    bool string(u64 offset, QVariant &out) {
        u64 position = 0;
        const auto count = length(offset, position);
        const bool wide = (data_[offset] >> 4) == 0x6;
        if (!count || !fits(position, *count, wide ? 2 : 1) || !spend(*count * (wide ? 2 : 1)))
            return false;
        const char *p = reinterpret_cast<const char *>(data_ + position);
        if (!wide) {
            out = QVariant(QString::fromLatin1(p, qsizetype(*count)));
            return true;
        }
        QString text(qsizetype(*count), Qt::Uninitialized);
        char16_t *units = reinterpret_cast<char16_t *>(text.data());
        for (u64 i = 0; i < *count; ++i)
            units[i] = char16_t(bigEndian(data_ + position + 2 * i, 2));
        out = QVariant(text);
        return true;
    }

    // The object references of an array, set or dictionary, checked before any
    // is followed: a count that claims more than the limit is refused at once.
    std::optional<std::vector<u64>> references(u64 offset, u64 perItem) {
        u64 position = 0;
        const auto count = length(offset, position);
        if (!count || *count > u64(kPropertyListMaxNodes) || !fits(position, *count * perItem, refSize_) ||
            !countNodes())
            return std::nullopt;
        std::vector<u64> refs(*count * perItem);
        for (u64 i = 0; i < refs.size(); ++i) {
            refs[i] = bigEndian(data_ + position + i * refSize_, refSize_);
            if (refs[i] >= count_)
                return std::nullopt;
        }
        return refs;
    }

    bool array(u64 offset, int depth, QVariant &out) {
        const auto refs = references(offset, 1);
        if (!refs)
            return false;
        QVariantList list;
        list.reserve(qsizetype(refs->size()));
        for (const u64 ref : *refs) {
            QVariant item;
            if (!object(ref, depth + 1, item))
                return false;
            list.append(std::move(item));
        }
        out = QVariant(std::move(list));
        return true;
    }

    bool dictionary(u64 offset, int depth, QVariant &out) {
        const auto refs = references(offset, 2);
        if (!refs)
            return false;
        const size_t entries = refs->size() / 2;
        QVariantMap map;
        for (size_t i = 0; i < entries; ++i) {
            QVariant key;
            const auto keyOffset = offsetOf((*refs)[i]);
            if (!keyOffset || ((data_[*keyOffset] >> 4) != 0x5 && (data_[*keyOffset] >> 4) != 0x6) ||
                !object((*refs)[i], depth + 1, key))
                return false;
            QVariant value;
            if (!object((*refs)[entries + i], depth + 1, value))
                return false;
            map.insert(key.toString(), std::move(value));
        }
        out = QVariant(std::move(map));
        return true;
    }

    const unsigned char *data_;
    u64 size_;
    u64 objectsEnd_ = 0;
    const unsigned char *table_ = nullptr;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    u64 count_ = 0;
    u64 nodes_ = 0;
    u64 copied_ = 0;
    std::vector<bool> open_;
};

} // namespace

std::optional<QVariant> readBinaryPropertyList(QByteArrayView bytes) {
    return BinaryReader(bytes).read();
}

} // namespace platform
