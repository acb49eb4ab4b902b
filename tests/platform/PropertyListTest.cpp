#include "platform/PropertyList.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <vector>

using platform::parsePropertyListDictionary;

namespace {
// A binary property list of the given objects (4-byte references and
// offsets); object 0 is the top.
QByteArray binaryList(const std::vector<QByteArray> &objects) {
    auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    QByteArray out("bplist00");
    QByteArray table;
    for (const auto &object : objects) {
        table += be32(quint32(out.size()));
        out += object;
    }
    const quint32 tableOffset = quint32(out.size());
    out += table;
    QByteArray trailer(6, '\0');
    trailer += char(4);
    trailer += char(4);
    trailer += QByteArray(4, '\0') + be32(quint32(objects.size()));
    trailer += QByteArray(8, '\0');
    trailer += QByteArray(4, '\0') + be32(tableOffset);
    return out + trailer;
}

QByteArray ref(quint32 index) {
    const char bytes[4] = {char(index >> 24), char(index >> 16), char(index >> 8), char(index)};
    return QByteArray(bytes, 4);
}

QByteArray array(const std::vector<quint32> &refs) {
    QByteArray out;
    out += char(0xA0 | refs.size());
    for (quint32 r : refs)
        out += ref(r);
    return out;
}
} // namespace

TEST(PropertyListTest, ReadsAnOrdinaryBinaryDictionary) {
    // {"CFBundleIdentifier": "x"}
    const QByteArray dict = QByteArray(1, char(0xD1)) + ref(1) + ref(2);
    const QByteArray key = QByteArray(1, char(0x5F)) + QByteArray("\x10\x12", 2) + "CFBundleIdentifier";
    const QByteArray value = QByteArray(1, char(0x51)) + "x";
    const auto ok = parsePropertyListDictionary(binaryList({dict, key, value}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->value(QStringLiteral("CFBundleIdentifier")).toString(), QStringLiteral("x"));
}

TEST(PropertyListTest, HostileShapesAreRefusedQuickly) {
    std::vector<std::pair<const char *, QByteArray>> cases;

    // Thirty levels of an array holding the next one twice: 2^30 nodes once expanded.
    std::vector<QByteArray> shared;
    for (quint32 i = 0; i < 30; ++i)
        shared.push_back(array({i + 1, i + 1}));
    shared.push_back(array({}));
    cases.emplace_back("shared references", binaryList(shared));

    // A chain of 100,000 nested arrays.
    std::vector<QByteArray> chain;
    for (quint32 i = 0; i < 100000; ++i)
        chain.push_back(array({i + 1}));
    chain.push_back(array({}));
    cases.emplace_back("deep chain", binaryList(chain));

    cases.emplace_back("self reference", binaryList({array({0})}));
    cases.emplace_back("reference out of range", binaryList({array({7})}));
    cases.emplace_back("truncated trailer", binaryList({array({})}).left(20));
    cases.emplace_back("unknown binary version", QByteArray("bplist15") + QByteArray(40, '\0'));

    QByteArray xml("<?xml version=\"1.0\"?><plist><dict><key>a</key>");
    for (int i = 0; i < 200000; ++i)
        xml += "<array>";
    cases.emplace_back("deep XML", xml);

    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(parsePropertyListDictionary(bytes)) << name;
}
