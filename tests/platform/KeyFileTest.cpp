// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyFile.h"

#include <gtest/gtest.h>

using platform::KeyFile;

namespace {
// Checks KeyFile against small literal texts: which of them parse, how values are unescaped, which
// key a locale picks, and how booleans and lists are read. Good input goes through parsed(), which
// records a failure but still hands back an empty file, so the lookups after it can run. The
// refusal test calls KeyFile::parse itself because it expects no result. A malformed line costs
// the whole file, while a bad escape or bad UTF-8 costs only its own value.
const std::string G = "Desktop Entry";

KeyFile parsed(const char *text) {
    auto file = KeyFile::parse(QByteArray(text));
    EXPECT_TRUE(file) << text;
    // The argument of value_or is evaluated on every call, so the empty text must itself parse or
    // this dereferences nothing.
    return file.value_or(*KeyFile::parse(""));
}
} // namespace

TEST(KeyFile, ValuesEscapesAndBlanksAroundTheEqualsSign) {
    const auto file = parsed("# comment\n\n[Desktop Entry]\r\nName = Foo Bar  \nComment=a\\sb\\nc\\td\\\\e\\r\n"
                             "Exec=\"/opt/My App/app\" %F\n[Desktop Action new]\nName=New\n");
    EXPECT_EQ(file.firstGroup(), G);
    EXPECT_EQ(file.string(G, "Name"), QStringLiteral("Foo Bar"));
    EXPECT_EQ(file.string(G, "Comment"), QStringLiteral("a b\nc\td\\e\r"));
    EXPECT_EQ(file.string(G, "Exec"), QStringLiteral("\"/opt/My App/app\" %F"));
    EXPECT_EQ(file.string("Desktop Action new", "Name"), QStringLiteral("New"));
    EXPECT_FALSE(file.string(G, "Missing"));
    EXPECT_FALSE(file.string("Nowhere", "Name"));
}

TEST(KeyFile, MalformedFilesAreRefusedAsAWhole) {
    for (const char *text : {
             "Name=before any group\n[Desktop Entry]\n",
             "[Desktop Entry]\nJust some words\n",
             "[Desktop Entry]\nName=a\n[Desktop Entry]\nName=b\n",
             "[Desktop Entry]\nNa_me=a\n",
             "[Desktop Entry]\nName[de=a\n",
             "[Desktop Entry\nName=a\n",
             "[]\nName=a\n",
             "[Desktop Entry]\n=value\n",
         }) {
        EXPECT_FALSE(KeyFile::parse(QByteArray(text))) << text;
    }
}

TEST(KeyFile, InvalidEscapesAndUtf8SpoilOnlyTheirValue) {
    // E9 opens a three-byte UTF-8 sequence. In C a newline interrupts it, and in E the input ends
    // there, without a final newline.
    const auto file = parsed("[Desktop Entry]\nA=bad\\x\nB=trailing\\\nC=caf\xe9\nD=ok\nE=end\xe9");
    EXPECT_FALSE(file.string(G, "A"));
    EXPECT_FALSE(file.string(G, "B"));
    EXPECT_FALSE(file.string(G, "C"));
    EXPECT_FALSE(file.string(G, "E")) << "a sequence cut off at the end of the file";
    EXPECT_EQ(file.string(G, "D"), QStringLiteral("ok"));
    EXPECT_TRUE(file.hasKey(G, "C"));
}

TEST(KeyFile, LocaleStringsFollowTheLookupOrder) {
    const auto file = parsed("[Desktop Entry]\nName=Files\nName[de]=Dateien\nName[de_AT]=Dateien AT\n"
                             "Name[sr@latin]=Datoteke\nName[sr_RS@latin]=Datoteke RS\n");
    // The encoding is ignored in matching, so sr_RS.UTF-8@latin finds sr_RS@latin. With no sr_ME
    // entry, sr_ME@latin falls back to sr@latin.
    const std::pair<const char *, QString> cases[] = {
        {"de_DE.UTF-8", QStringLiteral("Dateien")},
        {"de_AT.UTF-8", QStringLiteral("Dateien AT")},
        {"sr_RS.UTF-8@latin", QStringLiteral("Datoteke RS")},
        {"sr_ME@latin", QStringLiteral("Datoteke")},
        {"fr_FR", QStringLiteral("Files")},
        {"C", QStringLiteral("Files")},
        {"", QStringLiteral("Files")},
    };
    for (const auto &[locale, expected] : cases)
        EXPECT_EQ(file.localeString(G, "Name", locale), expected) << locale;
}

TEST(KeyFile, BooleansAndLists) {
    const auto file = parsed("[Desktop Entry]\nT=true\nF=false\nOne=1\nYes=yes\n"
                             "L=GNOME;KDE;\nE=a\\;b;c\\\\;;d\nM=single\nBad=a\\q;b\n");
    EXPECT_EQ(file.boolean(G, "T"), true);
    EXPECT_EQ(file.boolean(G, "F"), false);
    EXPECT_EQ(file.boolean(G, "One"), true);
    EXPECT_FALSE(file.boolean(G, "Yes"));
    EXPECT_EQ(file.stringList(G, "L"), (QStringList{"GNOME", "KDE"}));
    // In the file E reads a\;b;c\\;;d. The first semicolon is escaped, the one after the double
    // backslash still separates, and the empty item is dropped.
    EXPECT_EQ(file.stringList(G, "E"), (QStringList{"a;b", "c\\", "d"}));
    EXPECT_EQ(file.stringList(G, "M"), QStringList{"single"});
    EXPECT_TRUE(file.stringList(G, "Bad").isEmpty());
    EXPECT_TRUE(file.stringList(G, "Missing").isEmpty());
}
