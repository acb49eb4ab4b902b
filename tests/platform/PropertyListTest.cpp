// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PropertyList.h"
#include "tests/platform/PropertyListBytes.h"
#include "tests/support/PropertyListWriter.h"

#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>

#include <functional>
#include <limits>
#include <vector>

using platform::parsePropertyListDictionary;

using namespace plistbytes;

// Feeds property lists to the parser and compares the resulting map, or expects no result when the
// input is malformed or its root is not a dictionary. Binary input is assembled byte by byte with
// the plistbytes builders, XML input is wrapped by small local helpers, and one test reads back
// files produced by fixtures::writePropertyList. Cases sit in named tables, and the name is
// printed on failure. The two malformed-input tests first assert that closely related good input
// parses, so a refusal can be put down to the damage and not to the builder.
TEST(PropertyListTest, ReadsAnOrdinaryBinaryDictionary) {
    // {"CFBundleIdentifier": "x"}
    const QByteArray dict = QByteArray(1, char(0xD1)) + ref(1) + ref(2);
    // The low nibble F says that the length follows as an integer object: 10 marks a one-byte
    // integer and 12 is 18, the length of CFBundleIdentifier.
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
    // Object i refers twice to object i + 1, so the file stays tiny while a reader that expands
    // each reference doubles its work at every level.
    for (quint32 i = 0; i < 30; ++i)
        shared.push_back(array({i + 1, i + 1}));
    // This is object 30, the target of the last pair, so the references all stay in range.
    shared.push_back(array({}));
    cases.emplace_back("shared references", binaryList(shared));

    // A chain of 100,000 nested arrays.
    std::vector<QByteArray> chain;
    // Each array is reached only through the one before it, so a reader that recurses without a
    // limit would use a stack frame or more per object.
    for (quint32 i = 0; i < 100000; ++i)
        chain.push_back(array({i + 1}));
    chain.push_back(array({}));
    cases.emplace_back("deep chain", binaryList(chain));

    // Object 0 is the root and names itself as its only element, so following references would not
    // end.
    cases.emplace_back("self reference", binaryList({array({0})}));
    // The list holds a single object, which makes 0 the only valid index.
    cases.emplace_back("reference out of range", binaryList({array({7})}));
    // The full list takes 45 bytes: 8 of header, 1 of object, 4 of offset table and 32 of trailer.
    // Cutting at 20 leaves 7 bytes of the trailer.
    cases.emplace_back("truncated trailer", binaryList({array({})}).left(20));
    // With 48 bytes there is room for a header and a trailer, so size alone does not rule this
    // input out.
    cases.emplace_back("unknown binary version", QByteArray("bplist15") + QByteArray(40, '\0'));

    // The arrays are left open on purpose: the nesting grows with the input, and no end tag ever
    // reduces it.
    QByteArray xml("<?xml version=\"1.0\"?><plist><dict><key>a</key>");
    for (int i = 0; i < 200000; ++i)
        xml += "<array>";
    cases.emplace_back("deep XML", xml);

    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(parsePropertyListDictionary(bytes)) << name;
}

namespace {
// Cases that need control over the whole root, such as repeated keys or a root that is no
// dictionary, pass their body here directly; single values go through xmlEntry.
QByteArray xmlDocument(const QByteArray &body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// {"v": <value>} in the XML form.
QByteArray xmlEntry(const QByteArray &value) {
    return xmlDocument("<dict><key>v</key>" + value + "</dict>");
}

// Building the expected dates in UTC keeps the comparisons independent of the machine's time zone.
QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}
} // namespace

TEST(PropertyListTest, ReadsWhatLibplistWrites) {
    const QVariantMap nested{{QStringLiteral("inner"), QVariantList{QStringLiteral("a"), true, 2.5}},
                             {QStringLiteral("empty list"), QVariantList()},
                             {QStringLiteral("empty map"), QVariantMap()}};
    // The integers 0, 7, 300, 70000 and 2^40 need at least 1, 1, 2, 4 and 8 bytes, so they span
    // the common binary widths. The data value is given its length of 9 because it starts with a
    // NUL byte, which would otherwise end it at once.
    const QVariantMap root{
        {QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example.tool")},
        {QStringLiteral("text"), QStringLiteral("Grüße <&> \"'\" 日本 \U0001F600")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("numbers"), QVariantList{qulonglong(0), qulonglong(7), qulonglong(300), qulonglong(70000),
                                                 qulonglong(1) << 40, 0.25, -1.5}},
        {QStringLiteral("flags"), QVariantList{true, false}},
        {QStringLiteral("data"), QByteArray("\x00\x01\xFF bytes", 9)},
        {QStringLiteral("nested"), nested},
        {QStringLiteral("key with \u00e9 and <tag>"), QStringLiteral("x")},
    };
    fixtures::TempDir dir;
    // The same map goes through both formats, so a type that survives in one and changes in the
    // other fails under its format's name.
    for (const bool binary : {false, true}) {
        const auto file = dir.path() / (binary ? "binary.plist" : "xml.plist");
        ASSERT_TRUE(fixtures::writePropertyList(file, root, binary));
        const auto read = platform::readPropertyListDictionary(file);
        ASSERT_TRUE(read) << (binary ? "binary" : "XML");
        // Comparing whole maps also catches lost or extra keys, nested ones included.
        EXPECT_EQ(*read, root) << (binary ? "binary" : "XML");
    }
}

TEST(PropertyListTest, ReadsTheXmlForms) {
    struct Case {
        const char *name;
        QByteArray bytes;
        QVariant expected; // the value under "v"
    };
    // The document still declares UTF-8 in its first line, so this case also shows that the
    // byte-order mark outranks the declaration. The code units are copied in the host's byte
    // order, which agrees with the FF FE mark on a little-endian machine. The size is doubled
    // because QString counts 16-bit units, not bytes.
    const QByteArray u16 = QByteArray("\xFF\xFE", 2) + [] {
        const QString text = QString::fromUtf8(xmlEntry("<string>Grüße</string>"));
        return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }();
    // Integers span both 64-bit ranges: negative ones are expected as signed values down to -2^63,
    // others as unsigned values up to 2^64 - 1. In the data case AAH/ decodes to 00 01 FF and YQ==
    // to the letter a. That letter is a literal of its own because FF followed by a would be read
    // as one longer hexadecimal escape.
    const Case cases[] = {
        {"entities and references", xmlEntry("<string>&lt;a&gt; &amp; &quot;&apos; &#65;&#x42;&#x1F600;</string>"),
         QString::fromUtf8("<a> & \"' AB\U0001F600")},
        {"CDATA and comments inside", xmlEntry("<string>a<![CDATA[<b>&amp;]]><!-- </string> -->c</string>"),
         QStringLiteral("a<b>&amp;c")},
        {"white space kept in strings", xmlEntry("<string>  two\n lines </string>"), QStringLiteral("  two\n lines ")},
        {"empty string", xmlEntry("<string/>"), QString()},
        {"integer", xmlEntry("<integer> 42 </integer>"), qulonglong(42)},
        {"negative integer", xmlEntry("<integer>-9223372036854775808</integer>"),
         std::numeric_limits<qlonglong>::min()},
        {"largest integer", xmlEntry("<integer>18446744073709551615</integer>"),
         std::numeric_limits<qulonglong>::max()},
        {"hexadecimal integer", xmlEntry("<integer>0x1F</integer>"), qulonglong(31)},
        {"real", xmlEntry("<real>-2.5e3</real>"), -2500.0},
        {"infinite real", xmlEntry("<real>-infinity</real>"), -std::numeric_limits<double>::infinity()},
        {"true", xmlEntry("<true/>"), true},
        {"false", xmlEntry("<false></false>"), false},
        {"date", xmlEntry("<date>2001-01-01T00:00:00Z</date>"), utc(2001, 1, 1)},
        {"data over lines", xmlEntry("<data>\n\tAAH/\n\tYQ==\n</data>"),
         QByteArray("\x00\x01\xFF"
                    "a",
                    4)},
        {"empty containers", xmlEntry("<array><dict/><array/></array>"), QVariantList{QVariantMap(), QVariantList()}},
        {"the last of repeated keys", xmlDocument("<dict><key>v</key><true/><key>v</key><false/></dict>"), false},
        {"attributes with markup inside", xmlEntry("<array x=\"/>\" y='<'><string a=\">\">s</string></array>"),
         QVariantList{QStringLiteral("s")}},
        {"no plist element", "<dict><key>v</key><string>bare</string></dict>", QStringLiteral("bare")},
        {"byte-order mark", "\xEF\xBB\xBF" + xmlEntry("<string>bom</string>"), QStringLiteral("bom")},
        {"UTF-16 with byte-order mark", u16, QString::fromUtf8("Grüße")},
        {"processing instruction between values",
         xmlDocument("<dict><?x </dict> ?><key>v</key><!-- c --><integer>1</integer></dict>"), qulonglong(1)},
    };
    for (const auto &c : cases) {
        const auto read = parsePropertyListDictionary(c.bytes);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->value(QStringLiteral("v")), c.expected) << c.name;
        // The count catches stray entries and shows that a repeated key replaces the earlier value
        // instead of adding one.
        EXPECT_EQ(read->size(), 1) << c.name;
    }
}

TEST(PropertyListTest, RefusesMalformedXml) {
    // Each level gets its matching end tag, so these documents are well formed at any depth and
    // only the nesting limit can refuse them.
    auto nested = [](int depth) {
        QByteArray body;
        for (int i = 0; i < depth; ++i)
            body += "<array>";
        for (int i = 0; i < depth; ++i)
            body += "</array>";
        return xmlEntry(body);
    };
    // The dictionary itself is one level: 127 arrays inside it are the most read.
    ASSERT_TRUE(parsePropertyListDictionary(nested(127)));

    // Several rows sit just past a limit: 18446744073709551616 is 2^64, one more than the largest
    // integer read, and -9223372036854775809 is one below the smallest. The internal subset
    // declares an entity standing for a whole element, and such a document is refused rather than
    // expanded. In the last row 7 bytes leave 5 after the mark, so the final code unit has only
    // half its bytes.
    const std::pair<const char *, QByteArray> cases[] = {
        {"too deep", nested(128)},
        {"mismatched end tag", xmlEntry("<array></dict>")},
        {"key without value", xmlDocument("<dict><key>v</key></dict>")},
        {"value without key", xmlDocument("<dict><string>x</string></dict>")},
        {"two keys", xmlDocument("<dict><key>a</key><key>b</key><true/></dict>")},
        {"unknown element", xmlEntry("<color>red</color>")},
        {"key outside a dictionary", xmlEntry("<array><key>k</key></array>")},
        {"text between values", xmlEntry("<array>text<true/></array>")},
        {"element inside a string", xmlEntry("<string>a<b/>c</string>")},
        {"text inside true", xmlEntry("<true>yes</true>")},
        {"integer with letters", xmlEntry("<integer>12a</integer>")},
        {"integer too large", xmlEntry("<integer>18446744073709551616</integer>")},
        {"negative integer too small", xmlEntry("<integer>-9223372036854775809</integer>")},
        {"empty integer", xmlEntry("<integer/>")},
        {"real that is not a number", xmlEntry("<real>1.5.2</real>")},
        {"date that is not a date", xmlEntry("<date>yesterday</date>")},
        {"undeclared entity", xmlEntry("<string>&nbsp;</string>")},
        {"unterminated reference", xmlEntry("<string>&amp</string>")},
        {"NUL reference", xmlEntry("<string>&#0;</string>")},
        {"surrogate reference", xmlEntry("<string>&#xD800;</string>")},
        {"reference beyond Unicode", xmlEntry("<string>&#x110000;</string>")},
        {"internal subset", "<!DOCTYPE plist [<!ENTITY e \"<true/>\">]><plist><dict><key>v</key>&e;</dict></plist>"},
        {"two DOCTYPEs", "<!DOCTYPE plist><!DOCTYPE plist><plist><dict/></plist>"},
        {"unterminated comment", "<!-- <plist><dict/></plist>"},
        {"unterminated processing instruction", "<?xml <plist><dict/></plist>"},
        {"unterminated CDATA", xmlEntry("<string><![CDATA[x</string>")},
        {"unterminated attribute", "<plist version=\"1.0><dict/></plist>"},
        {"attribute without value", "<plist version><dict/></plist>"},
        {"truncated", xmlDocument("<dict><key>v</key><string>x</str")},
        {"plist inside plist", xmlDocument("<plist><dict/></plist>")},
        {"empty plist", "<plist/>"},
        {"root is an array", xmlDocument("<array/>")},
        {"root is a string", xmlDocument("<string>x</string>")},
        {"only a declaration", "<?xml version=\"1.0\"?>"},
        {"not XML at all", "hello"},
        {"UTF-16 with an odd byte", QByteArray("\xFF\xFE<\0p\0l", 7)},
    };
    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(parsePropertyListDictionary(bytes)) << name;
}

TEST(PropertyListTest, ReadsEveryBinaryObjectType) {
    struct Case {
        const char *name;
        QByteArray object;
        QVariant expected;
    };
    // Integers of one, two and four bytes are unsigned, so FF reads as 255. Eight bytes are
    // signed, which makes the pattern of quint64(-5) read as -5. Sixteen bytes carry a zero upper
    // half here, leaving 2^64 - 1 in the lower. A UID's low nibble is its byte count less one: 81
    // announces two bytes, and 01 02 gives 258. Dates count seconds from the start of 2001, so
    // 86400.25 is one day and 250 milliseconds later.
    const Case cases[] = {
        {"one-byte integer", QByteArray("\x10\xFF", 2), qulonglong(255)},
        {"two-byte integer", QByteArray("\x11\x01\x00", 3), qulonglong(256)},
        {"four-byte integer", QByteArray("\x12\xFF\xFF\xFF\xFF", 5), qulonglong(0xFFFFFFFFu)},
        {"eight-byte integer", QByteArray(1, '\x13') + bigEndian(quint64(1) << 40, 8), qulonglong(1) << 40},
        {"negative integer", QByteArray(1, '\x13') + bigEndian(quint64(-5), 8), qlonglong(-5)},
        {"sixteen-byte integer", QByteArray(1, '\x14') + bigEndian(0, 8) + bigEndian(~quint64(0), 8),
         std::numeric_limits<qulonglong>::max()},
        {"four-byte real", QByteArray("\x22\x3F\xC0\x00\x00", 5), 1.5},
        {"eight-byte real", real64(-0.125), -0.125},
        {"date at the reference", date(0), utc(2001, 1, 1)},
        {"date with a fraction", date(86400.25), utc(2001, 1, 2, 0, 0, 0, 250)},
        {"date before the reference", date(-978307200.0), utc(1970, 1, 1)},
        {"data", marker(0x4, 3) + QByteArray("\x00\x01\x02", 3), QByteArray("\x00\x01\x02", 3)},
        {"long ASCII string", ascii("a string longer than fifteen"), QStringLiteral("a string longer than fifteen")},
        {"UTF-16 string", utf16(QString::fromUtf8("Grüße \U0001F600")), QString::fromUtf8("Grüße \U0001F600")},
        {"UTF-16 string holding U+0000", utf16(QString::fromUtf16(u"a\0b", 3)), QString::fromUtf16(u"a\0b", 3)},
        {"UID", QByteArray("\x81\x01\x02", 3), QVariantMap{{QStringLiteral("CF$UID"), qulonglong(258)}}},
        {"true", QByteArray(1, '\x09'), true},
        {"false", QByteArray(1, '\x08'), false},
        {"null", QByteArray(1, '\x00'), QVariant()},
    };
    for (const auto &c : cases) {
        // The object becomes number 2 in a three-object list, after the dictionary and its key.
        const auto read = parsePropertyListDictionary(oneEntry("v", c.object));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->value(QStringLiteral("v")), c.expected) << c.name;
    }

    // A set reads as a list; one string object named by two references and
    // by two widths of references and offsets.
    for (const int width : {1, 2, 8}) {
        // Both keys point at object 3, the set, and its two references point at object 4, so the
        // string is reached four times. A check for cycles must therefore look at the objects
        // currently open, not at all those seen before.
        const auto read = parsePropertyListDictionary(
            binaryList({dict({1, 2}, {3, 3}, width), ascii("a"), ascii("b"),
                        marker(0xC, 2) + ref(4, width) + ref(4, width), utf16(QStringLiteral("shared"))},
                       width, width));
        ASSERT_TRUE(read) << width;
        const QVariantList twice{QStringLiteral("shared"), QStringLiteral("shared")};
        EXPECT_EQ(*read, (QVariantMap{{QStringLiteral("a"), twice}, {QStringLiteral("b"), twice}})) << width;
    }
}

TEST(PropertyListTest, RefusesMalformedBinary) {
    // The position counts from the start of the 32-byte trailer: 6 is the offset size, 7 the
    // reference size, 8 the object count, 16 the root's index and 24 the table's position. The
    // bytes are taken by value, so the caller's list stays intact.
    auto withTrailer = [](QByteArray bytes, int at, const QByteArray &field) {
        bytes.replace(bytes.size() - 32 + at, field.size(), field);
        return bytes;
    };
    // This list is 65 bytes long: objects start at 8, 17 and 19, the offset table at 21 and the
    // trailer at 33. The damaged rows below build on these numbers.
    const QByteArray good = oneEntry("v", ascii("x"));
    ASSERT_TRUE(parsePropertyListDictionary(good));
    // `good` with object 2's offset replaced (four-byte offsets; the table ends where the trailer starts).
    auto withValueOffset = [&](quint64 offset) {
        QByteArray bytes = good;
        // Object 2 is the last object, so its entry is the four bytes right before the trailer.
        bytes.replace(bytes.size() - 32 - 4, 4, bigEndian(offset, 4));
        return bytes;
    };
    auto nestedArrays = [](int depth) {
        // Objects 0 and 1 are the dictionary and its key, so the arrays start at 2 and array i
        // refers to i + 3, the object after it. The last one refers to the closing true value.
        std::vector<QByteArray> objects{dict({1}, {2}), ascii("v")};
        for (int i = 0; i < depth; ++i)
            objects.push_back(array({quint64(i + 3)}));
        objects.push_back(QByteArray(1, '\x09'));
        return binaryList(objects);
    };
    // With the dictionary as one level, 127 arrays reach the same depth that the XML form accepts.
    ASSERT_TRUE(parsePropertyListDictionary(nestedArrays(127)));

    // A count of 4 would need 16 bytes of table from 21, running to 37 and past the trailer's
    // start at 33. The UTF-16 length is 2^63 + 1; doubled into bytes it wraps to 2 in 64 bits, so
    // a bounds check on the product alone would let it through. An object count of 2^64 - 1
    // overflows in the same way when multiplied by the offset size. Offset 7 is the last header
    // byte, and 33 the first of the trailer.
    const std::pair<const char *, QByteArray> cases[] = {
        {"too deep", nestedArrays(128)},
        {"no trailer", QByteArray("bplist00")},
        {"offset size 0", withTrailer(good, 6, QByteArray(1, '\0'))},
        {"reference size 9", withTrailer(good, 7, QByteArray(1, '\x09'))},
        {"no objects", withTrailer(good, 8, bigEndian(0, 8))},
        {"more objects than the table holds", withTrailer(good, 8, bigEndian(4, 8))},
        {"object count that overflows", withTrailer(good, 8, bigEndian(~quint64(0), 8))},
        {"top beyond the objects", withTrailer(good, 16, bigEndian(3, 8))},
        {"table beyond the end", withTrailer(good, 24, bigEndian(quint64(1) << 62, 8))},
        {"table inside the header", withTrailer(good, 24, bigEndian(2, 8))},
        {"offset into the trailer", withValueOffset(quint64(good.size() - 32))},
        {"offset into the header", withValueOffset(7)},
        {"reference out of range", binaryList({dict({1}, {7}), ascii("v"), ascii("x")})},
        {"string longer than the file", oneEntry("v", marker(0x5, 1000) + "abc")},
        {"string length beyond any size", oneEntry("v", marker(0x6, ~quint64(0) / 2 + 2))},
        {"extended length that is not an integer", oneEntry("v", QByteArray("\x5F\x23", 2) + bigEndian(0, 8))},
        {"array count beyond the file", oneEntry("v", marker(0xA, quint64(1) << 40))},
        {"dictionary key that is a number", binaryList({dict({1}, {1}), QByteArray("\x10\x01", 2)})},
        {"unknown marker", oneEntry("v", QByteArray(1, '\x70'))},
        {"unknown constant", oneEntry("v", QByteArray(1, '\x0C'))},
        {"integer of 32 bytes", oneEntry("v", QByteArray(1, '\x15') + QByteArray(32, '\0'))},
        {"real of two bytes", oneEntry("v", QByteArray("\x21\x00\x00", 3))},
        {"date of four bytes", oneEntry("v", QByteArray("\x32\x00\x00\x00\x00", 5))},
        {"dictionary containing itself", binaryList({dict({1}, {0}), ascii("v")})},
        {"cycle through an array", binaryList({dict({1}, {2}), ascii("v"), array({3}), array({2})})},
        {"root is an array", binaryList({array({})})},
        {"other binary version", QByteArray("bplist01") + good.mid(8)},
    };
    // A refusal means no result at all: one bad object under a key is enough to lose the whole
    // dictionary.
    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(parsePropertyListDictionary(bytes)) << name;
}
