// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders for hand-made property-list bytes, good or hostile.
#include <QByteArray>
#include <QString>

#include <cstring>
#include <vector>

namespace plistbytes {

inline QByteArray bigEndian(quint64 value, int width) {
    QByteArray out(width, '\0');
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        out[i] = char(value & 0xFF);
    return out;
}

// A binary property list of the given objects; object `top` is the root.
inline QByteArray binaryList(const std::vector<QByteArray> &objects, int refSize = 4, int offsetSize = 4,
                             quint64 top = 0) {
    QByteArray out("bplist00");
    QByteArray table;
    for (const auto &object : objects) {
        table += bigEndian(quint64(out.size()), offsetSize);
        out += object;
    }
    const quint64 tableOffset = quint64(out.size());
    out += table;
    out += QByteArray(6, '\0');
    out += char(offsetSize);
    out += char(refSize);
    out += bigEndian(objects.size(), 8) + bigEndian(top, 8) + bigEndian(tableOffset, 8);
    return out;
}

inline QByteArray ref(quint64 index, int width = 4) {
    return bigEndian(index, width);
}

// A marker byte for `type` with `count`, extended by an integer object when
// the count does not fit in the low four bits.
inline QByteArray marker(int type, quint64 count) {
    if (count < 15)
        return QByteArray(1, char((type << 4) | int(count)));
    return QByteArray(1, char((type << 4) | 0x0F)) + char(0x13) + bigEndian(count, 8);
}

inline QByteArray array(const std::vector<quint64> &refs, int refSize = 4) {
    QByteArray out = marker(0xA, refs.size());
    for (quint64 r : refs)
        out += ref(r, refSize);
    return out;
}

inline QByteArray dict(const std::vector<quint64> &keys, const std::vector<quint64> &values, int refSize = 4) {
    QByteArray out = marker(0xD, keys.size());
    for (quint64 r : keys)
        out += ref(r, refSize);
    for (quint64 r : values)
        out += ref(r, refSize);
    return out;
}

inline QByteArray ascii(const QByteArray &text) {
    return marker(0x5, quint64(text.size())) + text;
}

inline QByteArray utf16(const QString &text) {
    QByteArray out = marker(0x6, quint64(text.size()));
    for (QChar c : text)
        out += bigEndian(c.unicode(), 2);
    return out;
}

inline QByteArray real64(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QByteArray(1, char(0x23)) + bigEndian(bits, 8);
}

inline QByteArray date(double secondsSince2001) {
    quint64 bits = 0;
    std::memcpy(&bits, &secondsSince2001, sizeof bits);
    return QByteArray(1, char(0x33)) + bigEndian(bits, 8);
}

// {key: <object>}: the dictionary, its key and the value object.
inline QByteArray oneEntry(const QByteArray &key, const QByteArray &valueObject) {
    return binaryList({dict({1}, {2}), ascii(key), valueObject});
}

} // namespace plistbytes
