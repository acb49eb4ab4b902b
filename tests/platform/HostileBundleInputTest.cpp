// SPDX-License-Identifier: GPL-3.0-or-later
// Info.plist and InfoPlist.strings come from any bundle dropped into an
// applications folder: shapes that once aborted, overflowed the stack or
// stalled the reader must end quickly in a value or a refusal.
#include "platform/PropertyList.h"
#include "platform/StringsFile.h"
#include "tests/platform/PropertyListBytes.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

using namespace plistbytes;

namespace {

// Any input up to the size caps is read or refused within 200 ms. The
// sanitizer preset builds without optimisation and runs 10 to 20 times
// slower: it gets 5 s, still far below what the quadratic shapes took.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr qint64 kBoundMs = 5000;
#else
constexpr qint64 kBoundMs = 200;
#endif

constexpr int kMiB = 1024 * 1024;

// Milliseconds of CPU time this thread has used: the bound is about the
// reader's work, which other processes on a busy machine do not change.
double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs `read`, expecting it to end within the bound.
template <typename Read> auto timed(const char *what, Read &&read) {
    const double start = cpuMs();
    auto result = read();
    const double spent = cpuMs() - start;
    EXPECT_LE(spent, double(kBoundMs)) << what;
    std::printf("  %-60s %8.1f ms\n", what, spent);
    return result;
}

QByteArray xmlPrefix() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
}

// {"v": <value>} in the XML form.
QByteArray xmlEntry(const QByteArray &value) {
    return xmlPrefix() + "<dict><key>v</key>" + value + "</dict></plist>";
}

// `unit` repeated to about `bytes` bytes.
QByteArray filling(const QByteArray &unit, qsizetype bytes) {
    return unit.repeated(bytes / unit.size());
}

// `levels` openings, each closed again by an array end tag.
QByteArray nestedXml(const QByteArray &opening, qsizetype levels) {
    return xmlEntry(opening.repeated(levels) + QByteArray("</array>").repeated(levels));
}

// Five-byte keys that all fall in one bucket of libplist 2.2's dictionary
// hash (djb2 over 4,096 buckets).
std::vector<QByteArray> collidingKeys(int count) {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int letters = sizeof alphabet - 1;
    auto djb2 = [](const char *key, int length) {
        unsigned hash = 5381;
        for (int i = 0; i < length; ++i)
            hash = hash * 33 + unsigned(key[i]);
        return hash;
    };
    const unsigned bucket = djb2("aaaaa", 5) & 0xFFF;
    std::vector<QByteArray> keys;
    char key[5];
    for (int i = 0; int(keys.size()) < count; ++i) {
        for (int d = 0, n = i; d < 4; ++d, n /= letters)
            key[d] = alphabet[n % letters];
        // The one last byte that lands in the bucket, when it is in the alphabet.
        key[4] = char((bucket - djb2(key, 4) * 33) & 0xFFF);
        if (key[4] != 0 && std::strchr(alphabet, key[4]))
            keys.emplace_back(key, 5);
    }
    return keys;
}

QByteArray xmlDictionary(const std::vector<QByteArray> &keys, int rounds) {
    QByteArray out = xmlPrefix() + "<dict>";
    for (int round = 0; round < rounds; ++round) {
        for (const QByteArray &key : keys)
            out += "<key>" + key + "</key><integer>" + QByteArray::number(round) + "</integer>";
    }
    return out + "</dict></plist>";
}

// {"v": [n distinct strings]}: n + 3 nodes.
QByteArray distinctStrings(int n) {
    std::vector<QByteArray> objects{dict({1}, {2}), ascii("v"), {}};
    std::vector<quint64> refs;
    for (int i = 0; i < n; ++i) {
        refs.push_back(objects.size());
        objects.push_back(ascii(QByteArray::number(i)));
    }
    objects[2] = array(refs);
    return binaryList(objects);
}

struct Shape {
    const char *name;
    std::function<QByteArray()> bytes;
    // Checks a read dictionary; empty when the shape must be refused.
    std::function<void(const QVariantMap &)> check;
};

// Reads `bytes` both as an Info.plist and as an InfoPlist.strings, timing each.
void expectShape(const Shape &shape) {
    const QByteArray bytes = shape.bytes();
    const auto dictionary = timed((shape.name + std::string(" as Info.plist")).c_str(),
                                  [&] { return platform::parsePropertyListDictionary(bytes); });
    const auto strings = timed((shape.name + std::string(" as InfoPlist.strings")).c_str(),
                               [&] { return platform::parseStrings(bytes); });
    if (!shape.check) {
        EXPECT_FALSE(dictionary) << shape.name;
        EXPECT_FALSE(strings) << shape.name;
        return;
    }
    ASSERT_TRUE(dictionary) << shape.name;
    shape.check(*dictionary);
    ASSERT_TRUE(strings) << shape.name;
    for (auto it = dictionary->cbegin(); it != dictionary->cend(); ++it) {
        if (it.value().typeId() == QMetaType::QString) {
            EXPECT_EQ(strings->value(it.key()), it.value().toString()) << shape.name;
        }
    }
}

} // namespace

TEST(HostileBundleInputTest, KeyHoldingU0000IsRead) {
    const QString key = QString::fromUtf16(u"CFBundle\0Name", 13);
    expectShape({"UTF-16 key with U+0000",
                 [&] {
                     return binaryList({dict({1}, {2}), utf16(key), ascii("Name")});
                 },
                 [&](const QVariantMap &map) {
                     ASSERT_EQ(map.size(), 1);
                     EXPECT_EQ(map.firstKey(), key);
                     EXPECT_EQ(map.first(), QStringLiteral("Name"));
                 }});
}

TEST(HostileBundleInputTest, NestingHiddenFromATagCounterIsRefused) {
    // Each opening is a real nesting level; a counter that does not read tags
    // as an XML parser does sees none (or sees it closed again).
    const std::pair<const char *, QByteArray> openings[] = {
        {"'>' inside a quoted attribute", "<array x=\"/>\">"},
        {"end tags inside a processing instruction", "<array><?pi </array></array> ?>"},
        {"end tags inside a comment", "<array><!-- </array></array> -->"},
        {"end tags inside CDATA", "<array><string><![CDATA[</array></array>]]></string>"},
    };
    for (const auto &[name, opening] : openings) {
        // A few levels read fine: the refusal below is the depth alone.
        expectShape({name, [&] { return nestedXml(opening, 5); },
                     [](const QVariantMap &map) {
                         EXPECT_EQ(map.value(QStringLiteral("v")).typeId(), QMetaType::QVariantList);
                     }});
        expectShape({name, [&] { return nestedXml(opening, 2 * kMiB / opening.size()); }, {}});
    }
    // A DOCTYPE internal subset could hide end tags too; none is accepted.
    expectShape({"end tags inside a DOCTYPE internal subset",
                 [] {
                     QByteArray deep = nestedXml("<array>", 2 * kMiB / 7);
                     return deep.insert(deep.indexOf("<plist"),
                                        "<!DOCTYPE plist [ " + QByteArray("</array>").repeated(1000) + " ]>");
                 },
                 {}});
}

TEST(HostileBundleInputTest, LargeBinaryArrayIsReadInLinearTime) {
    expectShape({"binary array of 100,000 entries",
                 [] {
                     std::vector<quint64> refs(100000, 3);
                     return binaryList({dict({1}, {2}), ascii("v"), array(refs), ascii("item")});
                 },
                 [](const QVariantMap &map) {
                     const QVariantList list = map.value(QStringLiteral("v")).toList();
                     ASSERT_EQ(list.size(), 100000);
                     EXPECT_EQ(list.back(), QStringLiteral("item"));
                 }});
}

TEST(HostileBundleInputTest, CollidingAndRepeatedXmlKeysAreReadInLinearTime) {
    const auto keys = collidingKeys(40000);
    expectShape({"40,000 colliding keys", [&] { return xmlDictionary(keys, 1); },
                 [&](const QVariantMap &map) {
                     EXPECT_EQ(map.size(), 40000);
                     EXPECT_EQ(map.value(QString::fromLatin1(keys.back())), qulonglong(0));
                 }});
    expectShape({"20,000 colliding keys, each repeated",
                 [&] {
                     return xmlDictionary({keys.begin(), keys.begin() + 20000}, 2);
                 },
                 [&](const QVariantMap &map) {
                     EXPECT_EQ(map.size(), 20000);
                     EXPECT_EQ(map.value(QString::fromLatin1(keys.front())), qulonglong(1));
                 }});
    // 160,000 keys and values: more nodes than a list may hold.
    expectShape({"40,000 colliding keys, each repeated", [&] { return xmlDictionary(keys, 2); }, {}});
    // Up to the 8 MiB cap: more keys than any dictionary may hold.
    expectShape({"dictionary filling the size cap",
                 [] {
                     QByteArray out = xmlPrefix() + "<dict>";
                     for (int i = 0; out.size() < 8 * kMiB - 64; ++i)
                         out += "<key>" + QByteArray::number(i) + "</key><true/>";
                     return out + "</dict></plist>";
                 },
                 {}});
}

TEST(HostileBundleInputTest, DatesOutOfRangeReadAsInvalid) {
    const double outOfRange[] = {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::lowest(),
                                 1e300,
                                 -9.3e18,
                                 9.3e18,
                                 4e11};
    for (const double seconds : outOfRange) {
        expectShape({"date out of range", [&] { return oneEntry("v", date(seconds)); },
                     [&](const QVariantMap &map) {
                         const QVariant value = map.value(QStringLiteral("v"));
                         EXPECT_EQ(value.typeId(), QMetaType::QDateTime) << seconds;
                         EXPECT_FALSE(value.toDateTime().isValid()) << seconds;
                     }});
    }
    // Ten thousand years after 2001 is still a date.
    expectShape(
        {"far date", [] { return oneEntry("v", date(3.1e11)); },
         [](const QVariantMap &map) { EXPECT_EQ(map.value(QStringLiteral("v")).toDateTime().date().year(), 11824); }});
}

TEST(HostileBundleInputTest, InputsAtTheSizeCapsEndQuickly) {
    const Shape shapes[] = {
        {"small values filling the cap",
         [] { return xmlEntry("<array>" + filling("<true/>", 8 * kMiB - 128) + "</array>"); },
         {}},
        {"one tag with attributes filling the cap",
         [] {
             QByteArray out = xmlPrefix() + "<dict";
             for (int i = 0; out.size() < 8 * kMiB - 64; ++i)
                 out += " a" + QByteArray::number(i) + "=\"\"";
             return out + "/></plist>";
         },
         [](const QVariantMap &map) { EXPECT_TRUE(map.isEmpty()); }},
        {"one string filling the cap",
         [] {
             return xmlPrefix() + "<dict><key>v</key><string>" + QByteArray(8 * kMiB - 128, 'x') +
                    "</string></dict></plist>";
         },
         [](const QVariantMap &map) { EXPECT_EQ(map.value(QStringLiteral("v")).toString().size(), 8 * kMiB - 128); }},
        {"character references filling the cap",
         [] { return xmlEntry("<string>" + filling("&#x1F600;", 8 * kMiB - 128) + "</string>"); },
         [](const QVariantMap &map) {
             EXPECT_EQ(map.value(QStringLiteral("v")).toString().size(), (8 * kMiB - 128) / 9 * 2);
         }},
        {"one object referenced two million times",
         [] {
             std::vector<quint64> refs(2 * kMiB, 3);
             return binaryList({dict({1}, {2}, 3), ascii("v"), array(refs, 3), ascii("x")}, 3, 4);
         },
         {}},
        {"distinct binary strings up to the node limit", [] { return distinctStrings(131072 - 3); },
         [](const QVariantMap &map) { EXPECT_EQ(map.value(QStringLiteral("v")).toList().size(), 131072 - 3); }},
        {"distinct binary strings past the node limit", [] { return distinctStrings(131072 - 2); }, {}},
        {"one long string named by a hundred references",
         [] {
             return binaryList(
                 {dict({1}, {2}), ascii("v"), array(std::vector<quint64>(100, 3)), ascii(QByteArray(4 * kMiB, 'x'))});
         },
         {}},
        {"binary nodes past the limit through sharing",
         [] {
             // Seventeen levels of an array holding the next one three times.
             std::vector<QByteArray> objects{dict({1}, {2}), ascii("v")};
             for (quint64 i = 2; i < 19; ++i)
                 objects.push_back(array({i + 1, i + 1, i + 1}));
             objects.push_back(ascii("leaf"));
             return binaryList(objects);
         },
         {}},
    };
    for (const auto &shape : shapes)
        expectShape(shape);
}

TEST(HostileBundleInputTest, OldStyleStringsAtTheSizeCapEndQuickly) {
    struct Case {
        const char *name;
        QByteArray bytes;
        std::optional<qsizetype> entries;
    };
    auto entries = [](int count) {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += "k" + QByteArray::number(i) + "=v;";
        return out;
    };
    const Case cases[] = {
        {"entries filling the cap", entries(4 * kMiB / 11), std::nullopt},
        {"one unterminated comment", "\"a\" = \"b\";\n/*" + QByteArray(4 * kMiB - 16, '*'), 1},
        {"one unterminated string", "\"" + QByteArray(4 * kMiB - 1, 'x'), std::nullopt},
        {"escapes filling the cap", "\"k\" = \"" + QByteArray("\\U00e9").repeated(4 * kMiB / 6 - 2) + "\";", 1},
    };
    for (const auto &c : cases) {
        const auto table = timed(c.name, [&] { return platform::parseStrings(c.bytes); });
        ASSERT_EQ(table.has_value(), c.entries.has_value()) << c.name;
        if (table) {
            EXPECT_EQ(table->size(), *c.entries) << c.name;
        }
    }
}
