// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringsFile.h"
#include "tests/platform/PropertyListBytes.h"

#include <gtest/gtest.h>

#include <optional>

using platform::parseStrings;

namespace {
QByteArray utf16(const QString &text, bool bigEndian) {
    QByteArray out(bigEndian ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return out;
}

using Table = QHash<QString, QString>;
} // namespace

TEST(StringsFileTest, ReadsEveryForm) {
    const QString text = QString::fromUtf8("/* Grüße */\n\"CFBundleName\" = \"Grüße\";\n// line comment\n"
                                           "\"CFBundleDisplayName\"=\"Tab\\tQuote\\\"Slash\\\\ \\U00e9\\u00E8\";\n"
                                           "NSHumanReadableCopyright = \"(c)\";\nkeyOnly;\n");
    const Table expected{{QStringLiteral("CFBundleName"), QString::fromUtf8("Grüße")},
                         {QStringLiteral("CFBundleDisplayName"), QString::fromUtf8("Tab\tQuote\"Slash\\ éè")},
                         {QStringLiteral("NSHumanReadableCopyright"), QStringLiteral("(c)")},
                         {QStringLiteral("keyOnly"), QStringLiteral("keyOnly")}};
    const std::pair<const char *, QByteArray> forms[] = {
        {"UTF-16 little-endian", utf16(text, false)},
        {"UTF-16 big-endian", utf16(text, true)},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + text.toUtf8()},
    };
    for (const auto &[name, bytes] : forms) {
        const auto table = parseStrings(bytes);
        ASSERT_TRUE(table) << name;
        EXPECT_EQ(*table, expected) << name;
    }

    // The property-list forms keep only the string values.
    using namespace plistbytes;
    const QByteArray xml = "<?xml version=\"1.0\"?><plist><dict><key>CFBundleName</key><string>Grüße</string>"
                           "<key>Count</key><integer>3</integer></dict></plist>";
    const QByteArray binary = binaryList({dict({1, 2}, {3, 4}), ascii("CFBundleName"), ascii("Count"),
                                          utf16(QString::fromUtf8("Grüße")), QByteArray("\x10\x03", 2)});
    for (const auto &bytes : {xml, binary}) {
        const auto table = parseStrings(bytes);
        ASSERT_TRUE(table);
        EXPECT_EQ(*table, (Table{{QStringLiteral("CFBundleName"), QString::fromUtf8("Grüße")}}));
    }
}

TEST(StringsFileTest, RefusesMalformedText) {
    const std::pair<const char *, QByteArray> cases[] = {
        {"unterminated string", "\"a\" = \"b"},
        {"missing semicolon", "\"a\" = \"b\"\n\"c\" = \"d\";"},
        {"missing value", "\"a\" = ;"},
        {"short \\U escape", "\"a\" = \"\\U00\";"},
        {"\\U escape that is not hexadecimal", "\"a\" = \"\\U00g0\";"},
        {"escape at the end", "\"a\" = \"\\"},
        {"odd UTF-16 byte count", QByteArray("\xFF\xFE\"\0a\0\"", 7)},
        {"XML that is not a property list", "<?xml version=\"1.0\"?><html/>"},
        {"XML whose root is not a dictionary", "<plist><array/></plist>"},
    };
    for (const auto &[name, bytes] : cases)
        EXPECT_FALSE(parseStrings(bytes)) << name;
    // An empty file is an empty table.
    EXPECT_EQ(parseStrings(""), Table());
}

TEST(StringsFileTest, HoldsAtMost65536Entries) {
    auto oldStyle = [](int count) {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += "k" + QByteArray::number(i) + "=v;";
        return out;
    };
    auto xml = [](int count) {
        QByteArray out = "<?xml version=\"1.0\"?><plist><dict>";
        for (int i = 0; i < count; ++i)
            out += "<key>k" + QByteArray::number(i) + "</key><string>v</string>";
        return out + "</dict></plist>";
    };
    const struct {
        const char *name;
        QByteArray bytes;
        std::optional<qsizetype> entries;
    } cases[] = {
        {"text at the limit", oldStyle(65536), 65536},
        {"text past the limit", oldStyle(65537), std::nullopt},
        // 65,535 entries are as many nodes as a property list may hold.
        {"property list within both limits", xml(65535), 65535},
        {"property list past the limit", xml(65537), std::nullopt},
    };
    for (const auto &c : cases) {
        const auto table = parseStrings(c.bytes);
        ASSERT_EQ(table.has_value(), c.entries.has_value()) << c.name;
        if (table) {
            EXPECT_EQ(table->size(), *c.entries) << c.name;
        }
    }
}
